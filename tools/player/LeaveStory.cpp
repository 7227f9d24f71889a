/*
 * Saves before it prints, so the message and the exit status both tell the same outcome.
 */
#include "tools/player/LeaveStory.h"

namespace Quillane::Tools {

int LeaveStory(PlayerSession& session, std::ostream& out) {
    const bool saved = session.SaveAndLeave();
    out << (saved ? "\n(saved)\n" : "\n(could not save: the data folder can not be written)\n") << std::flush;
    return saved ? 0 : 1;
}

}  // namespace Quillane::Tools
