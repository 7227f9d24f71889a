#pragma once

#include "host/HttpHeaders.h"
#include "tools/server/Accounts.h"
#include "tools/server/ApiCall.h"
#include "tools/server/BatchDecoding.h"
#include "tools/server/Fault.h"
#include "tools/server/PackedValue.h"
#include "tools/server/StoredFile.h"

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Quillane::Server {

// One request as the server received it. Its headers are as cpp-httplib parsed them: fields
// with an empty value are dropped, percent escapes in values decoded, and the fields of one
// name come together in name order.
struct LoggedRequest {
    std::string method;
    std::string path;
    Host::HttpHeaders headers;
    std::string body;
    std::vector<std::string> codes;  // API codes of the batch's elements, in batch order, nil ones left out
};

struct CoreSettings {
    std::string apiPath = "/api";
    std::string oauthPath = "/oauth/token";
    std::string storagePath = "/storage/";
    std::string clientId = "2";
    std::string clientSecret = "loopback-client-secret";
    // Folder the storage GETs read from when no lookup is set; empty: every storage GET is a 404.
    std::filesystem::path storageFolder;
    // HTTP status of a refused token grant (its body is a JSON with "error").
    int oauthErrorStatus = 400;
    // Port on 127.0.0.1; 0 lets the system pick a free one.
    int port = 0;
    // Keep every request for Requests(); a long-running server turns it off.
    bool keepRequestLog = true;
    // Print one line per request on stderr: the route and the API codes or storage path,
    // never a header, a form field or a body.
    bool printRequests = false;
};

// The maker's server as far as the app meets it, on 127.0.0.1 only: the OAuth password grant,
// the API route with its MessagePack batches addressed by API code, and storage downloads,
// each with fault switches that are off until set. It answers on threads of its own from
// construction until Stop or destruction; handlers run one batch at a time.
class ServerCore {
public:
    explicit ServerCore(CoreSettings settings = {}, std::shared_ptr<Accounts> accounts = nullptr);
    ~ServerCore();
    ServerCore(const ServerCore&) = delete;
    ServerCore& operator=(const ServerCore&) = delete;

    void Stop();

    int Port() const { return port_; }
    std::string Url(std::string_view path) const;
    std::string ApiUrl() const;
    std::string OauthUrl() const;
    std::string StorageUrl(std::string_view relativePath) const;

    // A sub-request with a code that has no handler makes the whole batch an "X-Status" 2.
    void SetCallHandler(const std::string& code, CallHandler handler);
    void SetHandler(const std::string& code, ApiHandler handler);
    void SetReply(const std::string& code, PackedValue value);
    // Brackets every batch that reaches the handlers; none: changes are kept as made.
    void SetBatchScope(std::shared_ptr<BatchScope> scope);
    // Where storage paths lead; none: the settings' storage folder, without keys.
    void SetStorageLookup(StorageLookup lookup);

    void SetFault(const std::string& code, Fault fault);
    void ClearFault(const std::string& code);
    void SetOauthFault(Fault fault);
    void SetStorageFault(Fault fault);
    void ClearFaults();

    // Every token given out so far is refused from now on.
    void RevokeTokens();
    bool IsRegistered(const std::string& username) const;

    std::vector<LoggedRequest> Requests() const;
    void ClearRequests();

    // A batch answered for a user without HTTP, token or fault switches: the "X-Status" and,
    // with status 1, the reply body.
    struct Dispatched {
        int xStatus = 1;
        std::string body;
    };
    Dispatched Dispatch(const std::string& user, const Host::HttpHeaders& headers, const std::string& body);

private:
    enum class Outcome { Answer, Answered };

    void HandleOauth(const httplib::Request& req, httplib::Response& res);
    void HandleApi(const httplib::Request& req, httplib::Response& res);
    void HandleStorage(const httplib::Request& req, httplib::Response& res);
    Dispatched Answer(const std::string& user, const Host::HttpHeaders& headers, const Batch& batch);

    void Log(const httplib::Request& req, std::vector<std::string> codes = {});
    // Takes one hit from the switch, if it is armed.
    std::optional<Fault> Hit(std::optional<Fault>& slot);
    // Applies the part of a fault that comes before the answer; Answered when it answered.
    Outcome Before(const std::optional<Fault>& fault, httplib::Response& res);
    // Applies the part that comes after: the body sent, spoilt or cut off.
    void After(const std::optional<Fault>& fault, std::string body, const char* contentType,
               httplib::Response& res);
    void Wait(std::chrono::milliseconds delay);

    CoreSettings settings_;
    std::shared_ptr<Accounts> accounts_;
    mutable std::mutex mutex_;
    std::condition_variable stopping_;
    bool stopped_ = false;
    mutable std::mutex batchMutex_;
    std::map<std::string, CallHandler> handlers_;
    std::shared_ptr<BatchScope> scope_;
    StorageLookup storage_;
    std::map<std::string, std::optional<Fault>> faults_;
    std::optional<Fault> oauthFault_;
    std::optional<Fault> storageFault_;
    std::map<std::string, std::string> tokens_;  // access token to user name
    std::vector<LoggedRequest> requests_;
    httplib::Server http_;
    std::thread thread_;
    int port_ = -1;
};

}  // namespace Quillane::Server
