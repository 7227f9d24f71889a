#pragma once

#include <chrono>
#include <optional>

namespace Quillane::Server {

// A fault switch: what goes wrong with the requests it hits. Several may be set in one switch.
struct Fault {
    std::optional<int> xStatus;          // answer with this "X-Status" and an empty body; handlers do not run
    int httpStatus = 0;                  // answer with this HTTP error status (500, ...); handlers do not run
    std::chrono::milliseconds delay{0};  // wait before answering
    bool malformedBody = false;          // handlers run; the body is not valid MessagePack
    bool dropReply = false;              // handlers run; the connection is cut before the reply's body
    int times = -1;                      // how many requests it hits; -1 for every one
};

}  // namespace Quillane::Server
