#pragma once

namespace Quillane::Host {

// The signals that ask a service to stop (SIGINT, SIGTERM, SIGHUP), taken by waiting
// rather than by a handler. Block them before any thread starts, so every thread inherits
// the mask, then Wait on the main thread.
class StopSignals {
public:
    static void Block();
    // Returns the number of the signal that arrived.
    static int Wait();
};

}  // namespace Quillane::Host
