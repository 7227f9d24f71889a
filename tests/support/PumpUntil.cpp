/*
 * Polls on the calling thread with a 1 ms pause between rounds; done is checked first, so a
 * condition that already holds succeeds without a poll.
 */
#include "tests/support/PumpUntil.h"

#include <thread>

namespace Quillane::Testing {

bool PumpUntil(Host::HttpTransport& transport, const std::function<bool()>& done,
               std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        transport.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace Quillane::Testing
