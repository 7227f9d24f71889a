#include "tests/support/FramePump.h"

#include <thread>

namespace Quillane::Testing {

bool RunFramesUntil(Host::Host& host, const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        host.RunFrame();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

}  // namespace Quillane::Testing
