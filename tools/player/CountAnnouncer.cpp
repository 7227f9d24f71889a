/*
 * Schedules an event at a Count command's start time that passes its count and time to the
 * callback; Apply returns false either way.
 */
#include "tools/player/CountAnnouncer.h"

#include "runtime/commands/QteCommands.h"

namespace Quillane::Tools {

bool CountAnnouncer::Apply(Player::Timeline& timeline, const std::shared_ptr<Player::Command>& command,
                           Player::IResourceGetter& /*resources*/) {
    auto count = std::dynamic_pointer_cast<Player::Commands::QTE::Count>(command);
    if (!count) return false;
    // The event shares ownership of the command, so count stays valid until it fires.
    timeline.AddEvent({}, count->startTime, [onStart = std::weak_ptr<Callback>(onStart_), count](float) {
        if (const auto callback = onStart.lock(); callback && *callback)
            (*callback)(count->count, count->time);
    });
    // The game itself is the tapping-game module's.
    return false;
}

}  // namespace Quillane::Tools
