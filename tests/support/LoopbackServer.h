#pragma once

#include <httplib.h>

#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace Quillane::Testing {

// A cpp-httplib server on 127.0.0.1 with a port the system picks, answering on its own thread.
// Register handlers on Http() before Start; the destructor stops it.
class LoopbackServer {
public:
    LoopbackServer();
    // For a server of another kind, such as httplib::SSLServer with the scheme "https".
    LoopbackServer(std::unique_ptr<httplib::Server> server, std::string scheme);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    httplib::Server& Http() { return *server_; }
    void Start();
    // Waits for the requests being answered; later connections are refused.
    void Stop();

    int Port() const { return port_; }
    // "<scheme>://127.0.0.1:<port>" followed by the path.
    std::string Url(std::string_view path) const;

private:
    std::unique_ptr<httplib::Server> server_;
    std::string scheme_;
    std::thread thread_;
    int port_ = -1;
};

}  // namespace Quillane::Testing
