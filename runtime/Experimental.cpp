/*
 * Turns a left-margin command into a timeline event that moves the text box to the command's value
 * when it fires. The event shares ownership of the command but not of the module or the box.
 */
#include "runtime/Experimental.h"

#include "host/Handle.h"
#include "runtime/CommandTable.h"
#include "runtime/commands/ExperimentalCommands.h"

namespace Quillane::Player {

bool Experimental::Apply(Timeline& timeline, const std::shared_ptr<Command>& command,
                         IResourceGetter& /*resources*/) {
    auto margin = CommandAs<Commands::Experimental::TextBoxLeftMargin>(command, CommandMatch::Exact);
    if (!margin) return false;
    // A handle: the module may be destroyed while the state's timeline still plays.
    timeline.AddEvent(margin->id, margin->startTime,
                      [self = Host::Handle<Experimental>(this), margin](float) {
                          if (!self) return;
                          // Looked up when the event fires, so a box set after Apply is still
                          // moved.
                          if (const std::shared_ptr<ITextBoxRect> rect = self->textBoxRect_.lock())
                              rect->SetLocalX(margin->value);
                      });
    return true;
}

}  // namespace Quillane::Player
