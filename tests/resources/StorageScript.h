#pragma once

#include "host/HttpHeaders.h"
#include "tests/support/LoopbackServer.h"

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace Quillane::Testing {

// A loopback storage whose answers a test scripts per path: the body, extra reply headers,
// and how many requests fail (500) before it answers. It counts requests per path and the
// most that were in its handlers at once.
class StorageScript {
public:
    struct File {
        std::string body;
        Host::HttpHeaders headers;
        int failFirst = 0;
        int status = 200;  // 302 with a "Location" header makes a redirect
    };

    StorageScript();
    ~StorageScript();

    void Put(const std::string& path, File file);
    // Every answer waits this long first, so that requests overlap.
    void SetDelay(std::chrono::milliseconds delay);
    std::string Url(const std::string& path) const;
    int Hits(const std::string& path) const;
    int PeakInFlight() const;
    // The request headers of the last request for the path.
    Host::HttpHeaders LastHeaders(const std::string& path) const;

private:
    mutable std::mutex mutex_;
    std::map<std::string, File> files_;
    std::map<std::string, int> hits_;
    std::map<std::string, Host::HttpHeaders> lastHeaders_;
    std::chrono::milliseconds delay_{0};
    int inFlight_ = 0;
    int peak_ = 0;
    LoopbackServer server_;
};

}  // namespace Quillane::Testing
