#pragma once

#include <string>
#include <string_view>

namespace Quillane::Testing {

// A port on 127.0.0.1 that is bound but never listens, so every connection to it is
// refused, for as long as this object lives.
class ClosedPort {
public:
    ClosedPort();
    ~ClosedPort();
    ClosedPort(const ClosedPort&) = delete;
    ClosedPort& operator=(const ClosedPort&) = delete;

    int Port() const { return port_; }
    // "http://127.0.0.1:<port>" followed by the path.
    std::string Url(std::string_view path) const;

private:
    int socket_ = -1;
    int port_ = -1;
};

}  // namespace Quillane::Testing
