#pragma once

#include "host/Host.h"

#include <chrono>
#include <functional>

namespace Quillane::Testing {

// Runs the host's frames (whose services poll the HTTP transport) until done() holds or
// the limit passes, with a short sleep between frames. Returns done().
bool RunFramesUntil(Host::Host& host, const std::function<bool()>& done,
                    std::chrono::milliseconds limit = std::chrono::seconds(10));

}  // namespace Quillane::Testing
