#pragma once

#include "host/HttpHeaders.h"
#include "tests/support/LoopbackServer.h"

#include <msgpack.hpp>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Quillane::Testing {

// One MessagePack value, already encoded.
using PackedValue = std::string;

template <typename T>
PackedValue Pack(const T& value) {
    msgpack::sbuffer buffer;
    msgpack::pack(buffer, value);
    return PackedValue(buffer.data(), buffer.size());
}

// The answer to one sub-request of a batch: the value the reply holds under the sub-request's
// API code, or nothing for a sub-request whose answer has no key. Handlers run on the
// server's thread, one at a time.
using ApiHandler = std::function<std::optional<PackedValue>(const msgpack::object& request)>;

// A fault switch: what goes wrong with the requests it hits. Several may be set in one switch.
struct FixtureFault {
    std::optional<int> xStatus;          // answer with this "X-Status" and an empty body; handlers do not run
    int httpStatus = 0;                  // answer with this HTTP error status (500, ...); handlers do not run
    std::chrono::milliseconds delay{0};  // wait before answering
    bool malformedBody = false;          // handlers run; the body is not valid MessagePack
    bool dropReply = false;              // handlers run; the connection is cut before the reply's body
    int times = -1;                      // how many requests it hits; -1 for every one
};

// One request as the server received it. Its headers are as cpp-httplib parsed them: fields
// with an empty value are dropped, percent escapes in values decoded, and the fields of one
// name come together in name order.
struct FixtureRequest {
    std::string method;
    std::string path;
    Host::HttpHeaders headers;
    std::string body;
    std::vector<std::string> codes;  // API codes of the batch's elements, in batch order, nil ones left out
};

struct FixtureServerSettings {
    std::string apiPath = "/api";
    std::string oauthPath = "/oauth/token";
    std::string storagePath = "/storage/";
    std::string clientId = "2";
    std::string clientSecret = "fixture-client-secret";
    // Folder the storage GETs read from; empty: every storage GET is a 404.
    std::filesystem::path storageFolder;
    // HTTP status of a refused token grant (its body is a JSON with "error").
    int oauthErrorStatus = 400;
};

// An in-process stand-in for the maker's server on 127.0.0.1: the OAuth password grant, the
// API route with its MessagePack batches addressed by API code, and storage downloads.
// It runs from construction until Stop or destruction.
class FixtureServer {
public:
    explicit FixtureServer(FixtureServerSettings settings = {});
    ~FixtureServer();
    FixtureServer(const FixtureServer&) = delete;
    FixtureServer& operator=(const FixtureServer&) = delete;

    void Stop();

    std::string ApiUrl() const;
    std::string OauthUrl() const;
    std::string StorageUrl(std::string_view relativePath) const;

    // A sub-request with a code that has neither a handler nor a reply makes the whole batch
    // an "X-Status" 2.
    void SetHandler(const std::string& code, ApiHandler handler);
    void SetReply(const std::string& code, PackedValue value);
    void SetFault(const std::string& code, FixtureFault fault);
    void ClearFault(const std::string& code);
    void SetOauthFault(FixtureFault fault);
    void SetStorageFault(FixtureFault fault);

    // Every token given out so far is refused from now on.
    void RevokeTokens();
    bool IsRegistered(const std::string& username) const;

    std::vector<FixtureRequest> Requests() const;
    void ClearRequests();

private:
    enum class Outcome { Answer, Answered };

    void HandleOauth(const httplib::Request& req, httplib::Response& res);
    void HandleApi(const httplib::Request& req, httplib::Response& res);
    void HandleStorage(const httplib::Request& req, httplib::Response& res);

    void Log(const httplib::Request& req, std::vector<std::string> codes = {});
    // Takes one hit from the switch, if it is armed.
    std::optional<FixtureFault> Hit(std::optional<FixtureFault>& slot);
    // Applies the part of a fault that comes before the answer; Answered when it answered.
    Outcome Before(const std::optional<FixtureFault>& fault, httplib::Response& res);
    // Applies the part that comes after: the body sent, spoilt or cut off.
    void After(const std::optional<FixtureFault>& fault, std::string body, const char* contentType,
               httplib::Response& res);
    void Wait(std::chrono::milliseconds delay);

    FixtureServerSettings settings_;
    mutable std::mutex mutex_;
    std::condition_variable stopping_;
    bool stopped_ = false;
    std::mutex handlerMutex_;
    std::map<std::string, ApiHandler> handlers_;
    std::map<std::string, std::optional<FixtureFault>> faults_;
    std::optional<FixtureFault> oauthFault_;
    std::optional<FixtureFault> storageFault_;
    std::map<std::string, std::string> passwords_;  // username to password
    std::set<std::string> tokens_;
    std::vector<FixtureRequest> requests_;
    LoopbackServer server_;
};

}  // namespace Quillane::Testing
