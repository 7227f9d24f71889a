#pragma once

#include "host/HttpTransport.h"

#include <chrono>
#include <functional>

namespace Quillane::Testing {

// Stands in for the frame loop: polls the transport until done() holds or the limit passes.
// Returns done().
bool PumpUntil(Host::HttpTransport& transport, const std::function<bool()>& done,
               std::chrono::milliseconds limit = std::chrono::seconds(10));

}  // namespace Quillane::Testing
