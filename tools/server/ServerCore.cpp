#include "tools/server/ServerCore.h"

#include "host/Md5.h"
#include "host/SecureRandom.h"
#include "resources/cache/Base64.h"
#include "tools/server/MemoryAccounts.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace Quillane::Server {
namespace {

constexpr const char* kMsgpackType = "application/x-msgpack";
constexpr const char* kJsonType = "application/json";

// Writes two digits for each byte, high half first, so the 20 bytes asked for a token become 40
// characters and a byte of 0xAF becomes "af".
std::string RandomHex(std::size_t bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::vector<std::uint8_t> random(bytes);
    Host::SecureRandomBytes(random);
    std::string text;
    for (std::uint8_t b : random) {
        text += kDigits[b >> 4];
        text += kDigits[b & 15];
    }
    return text;
}

// The API reports its result in the X-Status header with an empty body; the HTTP status is left
// alone, so a refused batch is not an HTTP error.
void Status(httplib::Response& res, int xStatus) {
    res.set_header("X-Status", std::to_string(xStatus));
    res.set_content("", kMsgpackType);
}

// The storage's customer-key check: a keyed file is served only to a GET that names the
// algorithm, the key and the key's MD5, all three right.
bool CarriesKey(const httplib::Request& req, const std::string& key) {
    // A file without a key goes to anyone, and the three headers are not even looked at.
    if (key.empty()) return true;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(key.data());
    const Host::Md5::Digest digest = Host::Md5::Of(key);
    return req.get_header_value("x-amz-server-side-encryption-customer-algorithm") == "AES256" &&
           req.get_header_value("x-amz-server-side-encryption-customer-key") ==
               Player::Base64::Encode(std::span(bytes, key.size())) &&
           req.get_header_value("x-amz-server-side-encryption-customer-key-MD5") ==
               Player::Base64::Encode(digest);
}

}  // namespace

// The port is bound here and only the listening is left to the thread, so port_ is final and the
// Url methods work as soon as construction ends. Without an accounts object, names are kept by a
// MemoryAccounts of its own.
ServerCore::ServerCore(CoreSettings settings, std::shared_ptr<Accounts> accounts)
    : settings_(std::move(settings)),
      accounts_(accounts ? std::move(accounts) : std::make_shared<MemoryAccounts>()) {
    if (!http_.is_valid()) throw std::runtime_error("the server could not be set up");
    http_.Post(settings_.oauthPath,
               [this](const httplib::Request& req, httplib::Response& res) { HandleOauth(req, res); });
    http_.Post(settings_.apiPath,
               [this](const httplib::Request& req, httplib::Response& res) { HandleApi(req, res); });
    // The group catches everything behind the storage prefix; HandleStorage reads it back as
    // matches[1].
    http_.Get(settings_.storagePath + "(.*)",
              [this](const httplib::Request& req, httplib::Response& res) { HandleStorage(req, res); });
    // Keep-alive connections left by a client must not hold Stop for long.
    http_.set_keep_alive_timeout(1);
    // The app's largest request is a save upload, far below this.
    http_.set_payload_max_length(8 << 20);
    // Both ways of binding end in the one check below: bind_to_any_port returns a negative number
    // on failure, and a failed bind_to_port leaves port_ at its initial -1.
    if (settings_.port == 0) {
        port_ = http_.bind_to_any_port("127.0.0.1");
    } else if (http_.bind_to_port("127.0.0.1", settings_.port)) {
        port_ = settings_.port;
    }
    if (port_ <= 0)
        throw std::runtime_error("the server could not bind port " + std::to_string(settings_.port));
    // listen_after_bind blocks until the server is stopped, hence the thread.
    thread_ = std::thread([this] { http_.listen_after_bind(); });
    // stop() is ignored until the server runs, so wait for that before handing it out.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!http_.is_running()) {
        if (std::chrono::steady_clock::now() > deadline) {
            thread_.detach();
            throw std::runtime_error("the server did not start");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// The thread uses http_ and the handlers use the other members, so it has to be joined before any
// of them is destroyed.
ServerCore::~ServerCore() {
    Stop();
}

// Wakes delayed requests first, then stops the listener and joins. In the other order the join
// would sit out every fault delay still running. A later call finds no joinable thread and
// returns, so calling Stop by hand before destruction is fine.
void ServerCore::Stop() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex so that Wait cannot test the flag, miss the notification and then
        // sleep for its full delay.
        stopped_ = true;
    }
    stopping_.notify_all();
    if (!thread_.joinable()) return;
    http_.stop();
    thread_.join();
}

std::string ServerCore::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}
std::string ServerCore::ApiUrl() const {
    return Url(settings_.apiPath);
}
std::string ServerCore::OauthUrl() const {
    return Url(settings_.oauthPath);
}
// Joined without a separator, so storagePath must end in a slash: with the default, "a/b.png"
// leads to "/storage/a/b.png".
std::string ServerCore::StorageUrl(std::string_view relativePath) const {
    return Url(settings_.storagePath + std::string(relativePath));
}

// Replaces an earlier handler for the code. Answer works on copies, so a batch that has already
// collected its handlers still runs the old one.
void ServerCore::SetCallHandler(const std::string& code, CallHandler handler) {
    std::lock_guard lock(mutex_);
    handlers_[code] = std::move(handler);
}

// Adapts a handler that sees only the request. The refusal is fixed at 0, so such a handler can
// refuse a batch only by throwing, which Answer turns into status 2.
void ServerCore::SetHandler(const std::string& code, ApiHandler handler) {
    SetCallHandler(code, [handler = std::move(handler)](const ApiCall& call) {
        return ApiAnswer{handler(call.request), 0};
    });
}

void ServerCore::SetReply(const std::string& code, PackedValue value) {
    // The stored value is copied on each call and not moved out, since the same handler answers
    // every later request for the code.
    SetHandler(code, [value = std::move(value)](const msgpack::object&) {
        return std::optional<PackedValue>(value);
    });
}

// Answer holds its own reference while a batch runs, so a scope replaced in the meantime lives
// until that batch has committed or rolled back.
void ServerCore::SetBatchScope(std::shared_ptr<BatchScope> scope) {
    std::lock_guard lock(mutex_);
    scope_ = std::move(scope);
}

void ServerCore::SetStorageLookup(StorageLookup lookup) {
    std::lock_guard lock(mutex_);
    storage_ = std::move(lookup);
}

// Setting a switch again replaces the old one whole, including what was left of its count.
void ServerCore::SetFault(const std::string& code, Fault fault) {
    std::lock_guard lock(mutex_);
    faults_[code] = fault;
}

void ServerCore::ClearFault(const std::string& code) {
    std::lock_guard lock(mutex_);
    faults_.erase(code);
}

void ServerCore::SetOauthFault(Fault fault) {
    std::lock_guard lock(mutex_);
    oauthFault_ = fault;
}

void ServerCore::SetStorageFault(Fault fault) {
    std::lock_guard lock(mutex_);
    storageFault_ = fault;
}

void ServerCore::ClearFaults() {
    std::lock_guard lock(mutex_);
    faults_.clear();
    oauthFault_.reset();
    storageFault_.reset();
}

// The next batch sent with an old token gets X-Status 4, and the client has to ask for a new
// grant.
void ServerCore::RevokeTokens() {
    std::lock_guard lock(mutex_);
    tokens_.clear();
}

// Locks batchMutex_ because the accounts may share a store with the handlers. Answer holds that
// mutex while handlers run and it is not recursive, so a handler that called this would deadlock.
bool ServerCore::IsRegistered(const std::string& username) const {
    std::lock_guard lock(batchMutex_);
    return accounts_->Known(username);
}

std::vector<LoggedRequest> ServerCore::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void ServerCore::ClearRequests() {
    std::lock_guard lock(mutex_);
    requests_.clear();
}

void ServerCore::HandleOauth(const httplib::Request& req, httplib::Response& res) {
    Log(req);
    std::optional<Fault> fault;
    {
        std::lock_guard lock(mutex_);
        // The hit is spent whether the grant then succeeds or is refused.
        fault = Hit(oauthFault_);
    }
    if (Before(fault, res) == Outcome::Answered) return;

    httplib::Params form;
    httplib::detail::parse_query_text(req.body, form);
    auto field = [&](const char* name) {
        const auto found = form.find(name);
        return found == form.end() ? std::string() : found->second;
    };
    // Refusals also leave through After, so a malformed or dropped reply applies to them as it
    // does to a token.
    auto refuse = [&](const char* error, const char* message) {
        res.status = settings_.oauthErrorStatus;
        After(fault, nlohmann::json{{"error", error}, {"message", message}}.dump(), kJsonType, res);
    };
    if (field("grant_type") != "password") return refuse("unsupported_grant_type", "only the password grant");
    if (field("client_id") != settings_.clientId || field("client_secret") != settings_.clientSecret) {
        return refuse("invalid_client", "client authentication failed");
    }
    const std::string username = field("username");
    const std::string password = field("password");
    if (username.empty() || password.empty())
        return refuse("invalid_request", "username and password are required");

    nlohmann::json token;
    {
        // Accounts share their store with the batches' handlers.
        std::scoped_lock lock(batchMutex_, mutex_);
        // May register the name as a side effect: an unknown user is not refused here but can come
        // back as Registered.
        const Accounts::Grant grant = accounts_->Check(username, password);
        // refuse runs with both mutexes held, which works only because After locks neither.
        if (grant == Accounts::Grant::Refused)
            return refuse("invalid_grant", "the user credentials were incorrect");
        // The field is present only on the grant that created the account; later grants leave it
        // out.
        if (grant == Accounts::Grant::Registered) token["is_init"] = 1;
        token["token_type"] = "Bearer";
        // 365 days in seconds. The server keeps no expiry of its own: a token is accepted until
        // RevokeTokens.
        token["expires_in"] = 31536000;
        token["access_token"] = RandomHex(20);
        token["refresh_token"] = RandomHex(20);
        // Keyed by token, so a user who logs in twice holds two working tokens.
        tokens_[token["access_token"].get<std::string>()] = username;
    }
    After(fault, token.dump(), kJsonType, res);
}

// Decodes before logging so that the log can list the codes. The checks then go in a fixed order:
// unknown token 4, undecodable body 2, fault switch, handlers. A request stopped by one of the
// first two therefore uses up no fault hit.
void ServerCore::HandleApi(const httplib::Request& req, httplib::Response& res) {
    const std::optional<Batch> batch = DecodeBatch(req.body);
    std::vector<std::string> codes;
    if (batch) {
        for (const auto& element : batch->elements) codes.push_back(element.first);
    }
    Log(req, codes);

    const std::string authorization = req.get_header_value("Authorization");
    const std::string_view bearer = "Bearer ";
    std::optional<Fault> fault;
    std::string user;
    {
        std::lock_guard lock(mutex_);
        // compare copes with a header shorter than the prefix, and substr is reached only once the
        // prefix has matched.
        const auto known = authorization.compare(0, bearer.size(), bearer) == 0
                               ? tokens_.find(authorization.substr(bearer.size()))
                               : tokens_.end();
        if (known == tokens_.end()) return Status(res, 4);
        user = known->second;
        if (!batch) return Status(res, 2);
        // At most one switch acts on a batch, the first armed one in batch order. With 050001 and
        // 050002 both armed, a batch of the two spends a hit of 050001 only.
        for (const std::string& code : codes) {
            auto slot = faults_.find(code);
            // A used-up switch stays in the map as an empty slot; Hit returns nothing for it and
            // the search moves on to the next code.
            if (slot != faults_.end() && (fault = Hit(slot->second))) break;
        }
    }
    // Must come after the lock is released, since a delay ends in Wait, which locks mutex_ again.
    if (Before(fault, res) == Outcome::Answered) return;

    Host::HttpHeaders headers;
    for (const auto& [name, value] : req.headers) headers.Add(name, value);
    Dispatched answer = Answer(user, headers, *batch);
    // A refused batch skips After, so a malformed or dropped reply shows only on batches that
    // succeeded.
    if (answer.xStatus != 1) return Status(res, answer.xStatus);
    res.set_header("X-Status", "1");
    After(fault, std::move(answer.body), kMsgpackType, res);
}

// Takes the same path as HandleApi from decoding onwards. It locks batchMutex_ through Answer, so
// it must not be called from inside a handler.
ServerCore::Dispatched ServerCore::Dispatch(const std::string& user, const Host::HttpHeaders& headers,
                                            const std::string& body) {
    const std::optional<Batch> batch = DecodeBatch(body);
    if (!batch) return {2, {}};
    return Answer(user, headers, *batch);
}

ServerCore::Dispatched ServerCore::Answer(const std::string& user, const Host::HttpHeaders& headers,
                                          const Batch& batch) {
    std::vector<CallHandler> handlers;
    std::shared_ptr<BatchScope> scope;
    {
        // All handlers are found before the first one runs, so an unknown code anywhere in the
        // batch ends it with nothing changed and no scope begun.
        std::lock_guard lock(mutex_);
        for (const auto& element : batch.elements) {
            const auto found = handlers_.find(element.first);
            if (found == handlers_.end()) return {2, {}};
            handlers.push_back(found->second);
        }
        scope = scope_;
    }
    // Answers keyed by code, in batch order; a repeated code keeps its first place.
    std::vector<std::pair<std::string, PackedValue>> answers;
    {
        std::lock_guard lock(batchMutex_);
        if (scope) scope->Begin();
        int refusal = 0;
        try {
            // Elements run in batch order and the first refusal ends the loop; later elements are
            // not tried.
            for (std::size_t i = 0; i < handlers.size() && refusal == 0; ++i) {
                const std::string& code = batch.elements[i].first;
                ApiAnswer answer = handlers[i](ApiCall{user, headers, *batch.elements[i].second});
                refusal = answer.refusal;
                // A handler without a value has still done its work, but its code is left out of
                // the reply.
                if (refusal != 0 || !answer.value) continue;
                auto same = std::find_if(answers.begin(), answers.end(),
                                         [&](const auto& entry) { return entry.first == code; });
                // The later value wins: a batch of codes A, B, A replies with A's second value
                // first and then B's.
                if (same != answers.end())
                    same->second = std::move(*answer.value);
                else
                    answers.emplace_back(code, std::move(*answer.value));
            }
        } catch (const std::exception&) {
            // A sub-request whose fields are not what its code needs.
            refusal = 2;
        }
        // The batch is all or nothing: one refusal undoes the elements before it too, if a scope
        // is set, and the reply carries no partial body.
        if (refusal != 0) {
            if (scope) scope->Rollback();
            return {refusal, {}};
        }
        if (scope) scope->Commit();
    }
    msgpack::sbuffer buffer;
    msgpack::packer<msgpack::sbuffer> packer(buffer);
    packer.pack_map(static_cast<std::uint32_t>(answers.size()));
    for (const auto& [code, value] : answers) {
        packer.pack(code);
        // The value is already MessagePack, so its bytes go in raw; packing it again would wrap it
        // as a string. The map header above counts on exactly one value following each code.
        buffer.write(value.data(), value.size());
    }
    return {1, std::string(buffer.data(), buffer.size())};
}

void ServerCore::HandleStorage(const httplib::Request& req, httplib::Response& res) {
    Log(req);
    std::optional<Fault> fault;
    StorageLookup lookup;
    {
        std::lock_guard lock(mutex_);
        fault = Hit(storageFault_);
        // Copied so that the lookup and the file reading run without the lock and other requests
        // are not held up.
        lookup = storage_;
    }
    if (Before(fault, res) == Outcome::Answered) return;

    const std::string relative = req.matches[1].str();
    // Checked before the path reaches the lookup or is joined to the folder.
    if (!IsSafeRelativePath(relative)) {
        res.status = 400;
        return;
    }
    std::optional<StoredFile> stored;
    if (lookup) {
        stored = lookup(relative);
    } else if (!settings_.storageFolder.empty()) {
        // Only a path is given: without content it is read from disk below, and without a key
        // CarriesKey lets every request through.
        stored = StoredFile{settings_.storageFolder / relative, {}, {}};
    }
    std::error_code error;
    // Content held in memory needs no file on disk. The error argument makes is_regular_file
    // return false where it would otherwise throw, so an unreadable path is a 404.
    if (!stored || (!stored->content && !std::filesystem::is_regular_file(stored->path, error))) {
        res.status = 404;
        return;
    }
    if (!CarriesKey(req, stored->key)) {
        res.status = 403;
        return;
    }
    std::string content;
    if (stored->content) {
        content = std::move(*stored->content);
    } else {
        std::ifstream in(stored->path, std::ios::binary);
        content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (in.bad()) {
            res.status = 500;
            return;
        }
    }
    // The hash is of the real content, taken before After may swap the body, so a malformed reply
    // does not match it.
    if (!stored->key.empty()) res.set_header("x-amz-meta-customhash", Host::Md5::Hex(content));
    After(fault, std::move(content), "application/octet-stream", res);
}

void ServerCore::Log(const httplib::Request& req, std::vector<std::string> codes) {
    if (settings_.printRequests) {
        std::string line = req.method + " " + req.path;
        for (const std::string& code : codes) line += " " + code;
        // Control characters in a path or code become blanks, so each request stays on one line.
        for (char& c : line) {
            if (static_cast<unsigned char>(c) < 0x20) c = ' ';
        }
        // The lock keeps the lines of requests handled at the same time from mixing.
        std::lock_guard lock(mutex_);
        std::clog << line << "\n";
    }
    if (!settings_.keepRequestLog) return;
    LoggedRequest entry{req.method, req.path, {}, req.body, std::move(codes)};
    for (const auto& [name, value] : req.headers) {
        // cpp-httplib files the peer's addresses among the headers; they were never sent.
        if (name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT")
            continue;
        entry.headers.Add(name, value);
    }
    std::lock_guard lock(mutex_);
    requests_.push_back(std::move(entry));
}

// The caller must hold mutex_, as the slot is changed here. With times at 2 the first hit leaves
// 1, the second empties the slot and still returns the fault, and the third finds nothing. A count
// of 0 is never lowered, so that switch stays on until cleared.
std::optional<Fault> ServerCore::Hit(std::optional<Fault>& slot) {
    if (!slot) return std::nullopt;
    Fault fault = *slot;
    if (slot->times > 0 && --slot->times == 0) slot.reset();
    return fault;
}

// The delay comes first and combines with whatever follows. An xStatus wins over an httpStatus,
// and either one ends the request before any token is given or handler run.
ServerCore::Outcome ServerCore::Before(const std::optional<Fault>& fault, httplib::Response& res) {
    if (!fault) return Outcome::Answer;
    if (fault->delay.count() > 0) Wait(fault->delay);
    if (fault->xStatus) {
        Status(res, *fault->xStatus);
        return Outcome::Answered;
    }
    // Values below 400 do not count as a fault and let the request go on.
    if (fault->httpStatus >= 400) {
        res.status = fault->httpStatus;
        res.set_content("fault switch", "text/plain");
        return Outcome::Answered;
    }
    return Outcome::Answer;
}

void ServerCore::After(const std::optional<Fault>& fault, std::string body, const char* contentType,
                       httplib::Response& res) {
    // The second byte announces a string of six characters and only four follow. The literal is
    // split because the hex escape would otherwise swallow the digits after it, and the length 6
    // counts both parts.
    if (fault && fault->malformedBody) {
        // A map of two entries whose first key stops short.
        body = std::string(
            "\x82\xa6"
            "0500",
            6);
    }
    // By now a batch has been committed, so the client loses the reply to a change that was made.
    if (fault && fault->dropReply) {
        // The length is announced and nothing follows: the client sees the connection cut.
        res.headers.clear();
        // At least one byte is announced, because an empty body would otherwise count as complete
        // and the cut would go unseen.
        res.set_content_provider(std::max<std::size_t>(body.size(), 1), contentType,
                                 [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
        return;
    }
    res.set_content(std::move(body), contentType);
}

// Sleeps without holding mutex_, so other requests go on, and returns early once Stop has set the
// flag. After Stop it does not wait at all.
void ServerCore::Wait(std::chrono::milliseconds delay) {
    std::unique_lock lock(mutex_);
    stopping_.wait_for(lock, delay, [this] { return stopped_; });
}

}  // namespace Quillane::Server
