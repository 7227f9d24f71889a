/*
 * Runs a local HTTP server with a password login, a msgpack batch API and a file store, all
 * steered by the test. A request is logged, picks up a planned fault, may be answered early by
 * Before, and otherwise has its reply sent through After. Login fills the token set that the API
 * checks. mutex_ guards the state shared by the test and the request handlers, while handlerMutex_
 * lets one batch at a time run its API handlers.
 */
#include "tests/support/FixtureServer.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <utility>

namespace Quillane::Testing {
namespace {

constexpr const char* kMsgpackType = "application/x-msgpack";
constexpr const char* kJsonType = "application/json";

std::string RandomHex(std::size_t length) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::random_device device;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string text(length, '0');
    for (char& c : text) c = kDigits[digit(device)];
    return text;
}

// Sub-requests of a batch: each element a map whose "id" is its API code; nil elements are
// absent optional ones. Nothing when the body is not such a batch.
struct Batch {
    // Owns the memory that the element pointers lead into, so the two have to stay together;
    // moving the batch keeps them valid.
    msgpack::object_handle handle;
    std::vector<std::pair<std::string, const msgpack::object*>> elements;
};

// One bad element refuses the whole batch, so callers see either a complete list or nothing.
std::optional<Batch> DecodeBatch(const std::string& body) {
    Batch batch;
    try {
        batch.handle = msgpack::unpack(body.data(), body.size());
    } catch (const std::exception&) {
        return std::nullopt;
    }
    const msgpack::object& root = batch.handle.get();
    if (root.type != msgpack::type::ARRAY) return std::nullopt;
    for (std::uint32_t i = 0; i < root.via.array.size; ++i) {
        const msgpack::object& element = root.via.array.ptr[i];
        // Skipped elements leave no gap: a nil followed by one map gives a single entry at index
        // 0, so positions here can differ from those in the body.
        if (element.type == msgpack::type::NIL) continue;
        if (element.type != msgpack::type::MAP) return std::nullopt;
        std::optional<std::string> code;
        for (std::uint32_t k = 0; k < element.via.map.size; ++k) {
            const msgpack::object_kv& entry = element.via.map.ptr[k];
            // Both key and value must be strings; an "id" of another type counts as no code at
            // all.
            if (entry.key.type == msgpack::type::STR && entry.key.as<std::string>() == "id" &&
                entry.val.type == msgpack::type::STR) {
                code = entry.val.as<std::string>();
            }
        }
        if (!code) return std::nullopt;
        batch.elements.emplace_back(std::move(*code), &element);
    }
    return batch;
}

bool IsSafeRelativePath(const std::string& path) {
    // The view is given its length of 2 so that it includes the NUL after the backslash; without
    // it the text would end at the NUL.
    if (path.empty() || path.front() == '/' ||
        path.find_first_of(std::string_view("\\\0", 2)) != std::string::npos) {
        return false;
    }
    std::istringstream segments(path);
    std::string segment;
    while (std::getline(segments, segment, '/')) {
        // Refuses empty and dot segments, so "a/b.png" passes while "a//b" and "a/../b" do not.
        if (segment.empty() || segment == "." || segment == "..") return false;
    }
    // getline yields no empty segment after a final slash, so "a/" would get through the loop and
    // is caught here.
    return path.back() != '/';
}

// The API's outcome travels in the X-Status header with an empty body; the HTTP status is left
// alone.
void Status(httplib::Response& res, int xStatus) {
    res.set_header("X-Status", std::to_string(xStatus));
    res.set_content("", kMsgpackType);
}

}  // namespace

// The routes are in place before the server starts, so the first request already finds them. The
// group in the storage pattern captures the rest of the path, which HandleStorage reads as
// matches[1].
FixtureServer::FixtureServer(FixtureServerSettings settings) : settings_(std::move(settings)) {
    httplib::Server& http = server_.Http();
    http.Post(settings_.oauthPath,
              [this](const httplib::Request& req, httplib::Response& res) { HandleOauth(req, res); });
    http.Post(settings_.apiPath,
              [this](const httplib::Request& req, httplib::Response& res) { HandleApi(req, res); });
    http.Get(settings_.storagePath + "(.*)",
             [this](const httplib::Request& req, httplib::Response& res) { HandleStorage(req, res); });
    server_.Start();
}

FixtureServer::~FixtureServer() {
    Stop();
}

// Raises the flag under the lock and wakes the handlers held in Wait, so stopping need not sit out
// a long fault delay. The lock is released before the server stops, because handlers still running
// may need it.
void FixtureServer::Stop() {
    {
        std::lock_guard lock(mutex_);
        stopped_ = true;
    }
    stopping_.notify_all();
    server_.Stop();
}

std::string FixtureServer::ApiUrl() const {
    return server_.Url(settings_.apiPath);
}
std::string FixtureServer::OauthUrl() const {
    return server_.Url(settings_.oauthPath);
}
std::string FixtureServer::StorageUrl(std::string_view relativePath) const {
    return server_.Url(settings_.storagePath + std::string(relativePath));
}

// A batch copies its handlers before it runs them, so a replacement counts from the next lookup
// on.
void FixtureServer::SetHandler(const std::string& code, ApiHandler handler) {
    std::lock_guard lock(mutex_);
    handlers_[code] = std::move(handler);
}

// Keeps the packed value in the handler and gives out a copy on each call, so one reply serves
// repeated requests.
void FixtureServer::SetReply(const std::string& code, PackedValue value) {
    SetHandler(code, [value = std::move(value)](const msgpack::object&) {
        return std::optional<PackedValue>(value);
    });
}

// Replaces a fault already planned for the code, along with what was left of its count.
void FixtureServer::SetFault(const std::string& code, FixtureFault fault) {
    std::lock_guard lock(mutex_);
    faults_[code] = fault;
}

void FixtureServer::ClearFault(const std::string& code) {
    std::lock_guard lock(mutex_);
    faults_.erase(code);
}

void FixtureServer::SetOauthFault(FixtureFault fault) {
    std::lock_guard lock(mutex_);
    oauthFault_ = fault;
}

void FixtureServer::SetStorageFault(FixtureFault fault) {
    std::lock_guard lock(mutex_);
    storageFault_ = fault;
}

// Accounts stay: a client with an old token gets X-Status 4 until it logs in again with the same
// password.
void FixtureServer::RevokeTokens() {
    std::lock_guard lock(mutex_);
    tokens_.clear();
}

bool FixtureServer::IsRegistered(const std::string& username) const {
    std::lock_guard lock(mutex_);
    return passwords_.count(username) != 0;
}

// Returns a copy made under the lock, so the test can walk it while more requests arrive.
std::vector<FixtureRequest> FixtureServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void FixtureServer::ClearRequests() {
    std::lock_guard lock(mutex_);
    requests_.clear();
}

// An unknown username is registered by its first login, and that reply alone carries is_init.
// Later logins must repeat the same password.
void FixtureServer::HandleOauth(const httplib::Request& req, httplib::Response& res) {
    Log(req);
    std::optional<FixtureFault> fault;
    {
        // The fault is taken under the lock, which ends before Before is called: a delay there
        // locks mutex_ again.
        std::lock_guard lock(mutex_);
        fault = Hit(oauthFault_);
    }
    if (Before(fault, res) == Outcome::Answered) return;

    httplib::Params form;
    httplib::detail::parse_query_text(req.body, form);
    auto field = [&](const char* name) {
        const auto found = form.find(name);
        return found == form.end() ? std::string() : found->second;
    };
    // Refusals go out through After too, so a malformed or dropped reply can also be planned for a
    // failed login.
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
        std::lock_guard lock(mutex_);
        const auto known = passwords_.find(username);
        if (known == passwords_.end()) {
            passwords_.emplace(username, password);
            token["is_init"] = 1;
        } else if (known->second != password) {
            // This refusal is sent with mutex_ still held, so After must not lock it.
            return refuse("invalid_grant", "the user credentials were incorrect");
        }
        token["token_type"] = "Bearer";
        token["expires_in"] = 31536000;
        token["access_token"] = RandomHex(40);
        token["refresh_token"] = RandomHex(40);
        // The access token is what HandleApi looks up later; the refresh token is not kept.
        tokens_.insert(token["access_token"].get<std::string>());
    }
    After(fault, token.dump(), kJsonType, res);
}

void FixtureServer::HandleApi(const httplib::Request& req, httplib::Response& res) {
    // Decoded before logging so that the log lists the codes even of requests refused below. An
    // unreadable body is logged without codes.
    const std::optional<Batch> batch = DecodeBatch(req.body);
    std::vector<std::string> codes;
    if (batch) {
        for (const auto& element : batch->elements) codes.push_back(element.first);
    }
    Log(req, codes);

    const std::string authorization = req.get_header_value("Authorization");
    const std::string_view bearer = "Bearer ";
    std::optional<FixtureFault> fault;
    {
        std::lock_guard lock(mutex_);
        // A missing or short header fails the comparison, so substr is not reached with a start
        // past its end.
        const bool known = authorization.compare(0, bearer.size(), bearer) == 0 &&
                           tokens_.count(authorization.substr(bearer.size())) != 0;
        // The token is checked first: a bad token with a bad body gets 4, not 2, and neither uses
        // up a planned fault.
        if (!known) return Status(res, 4);
        if (!batch) return Status(res, 2);
        for (const std::string& code : codes) {
            auto slot = faults_.find(code);
            // Stops at the first code with a fault, so faults planned for later codes in the batch
            // keep their count.
            if (slot != faults_.end() && (fault = Hit(slot->second))) break;
        }
    }
    if (Before(fault, res) == Outcome::Answered) return;

    std::vector<ApiHandler> handlers;
    {
        std::lock_guard lock(mutex_);
        for (const std::string& code : codes) {
            const auto found = handlers_.find(code);
            // All handlers are found before any runs, so a batch with one unknown code has no
            // partial effect.
            if (found == handlers_.end()) return Status(res, 2);
            handlers.push_back(found->second);
        }
    }
    // Answers keyed by code, in batch order; a repeated code keeps its first place.
    std::vector<std::pair<std::string, PackedValue>> answers;
    {
        // A lock of its own, so a handler may call SetReply or Requests, which take mutex_,
        // without blocking itself.
        std::lock_guard lock(handlerMutex_);
        for (std::size_t i = 0; i < handlers.size(); ++i) {
            std::optional<PackedValue> answer = handlers[i](*batch->elements[i].second);
            // A handler without an answer leaves its code out of the reply map.
            if (!answer) continue;
            auto same = std::find_if(answers.begin(), answers.end(),
                                     [&](const auto& entry) { return entry.first == codes[i]; });
            // For codes a, b, a the reply holds a with the third answer, then b.
            if (same != answers.end())
                same->second = std::move(*answer);
            else
                answers.emplace_back(codes[i], std::move(*answer));
        }
    }
    msgpack::sbuffer buffer;
    msgpack::packer<msgpack::sbuffer> packer(buffer);
    // The map size is written up front and the values follow as raw bytes, so each stored value
    // must be exactly one packed object or the rest of the reply would be misread.
    packer.pack_map(static_cast<std::uint32_t>(answers.size()));
    for (const auto& [code, value] : answers) {
        packer.pack(code);
        buffer.write(value.data(), value.size());
    }
    res.set_header("X-Status", "1");
    After(fault, std::string(buffer.data(), buffer.size()), kMsgpackType, res);
}

void FixtureServer::HandleStorage(const httplib::Request& req, httplib::Response& res) {
    Log(req);
    std::optional<FixtureFault> fault;
    {
        std::lock_guard lock(mutex_);
        fault = Hit(storageFault_);
    }
    if (Before(fault, res) == Outcome::Answered) return;

    const std::string relative = req.matches[1].str();
    if (!IsSafeRelativePath(relative)) {
        res.status = 400;
        return;
    }
    const std::filesystem::path file = settings_.storageFolder / relative;
    std::error_code error;
    // An unset folder serves nothing and gives 404. The error_code overload turns a failed file
    // lookup into false instead of an exception.
    if (settings_.storageFolder.empty() || !std::filesystem::is_regular_file(file, error)) {
        res.status = 404;
        return;
    }
    std::ifstream in(file, std::ios::binary);
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    After(fault, std::move(content), "application/octet-stream", res);
}

void FixtureServer::Log(const httplib::Request& req, std::vector<std::string> codes) {
    // The entry is put together before locking, so the lock covers just the append.
    FixtureRequest entry{req.method, req.path, {}, req.body, std::move(codes)};
    for (const auto& [name, value] : req.headers) {
        // cpp-httplib files the peer's addresses among the headers; they were never sent.
        if (name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT")
            continue;
        entry.headers.Add(name, value);
    }
    std::lock_guard lock(mutex_);
    requests_.push_back(std::move(entry));
}

// The caller must hold mutex_. A fault with times 2 strikes twice and then clears its slot; one
// with times 0 is not counted down and stays until cleared or replaced. The copy is taken first
// because the reset destroys the original.
std::optional<FixtureFault> FixtureServer::Hit(std::optional<FixtureFault>& slot) {
    if (!slot) return std::nullopt;
    FixtureFault fault = *slot;
    if (slot->times > 0 && --slot->times == 0) slot.reset();
    return fault;
}

// A delay can stand alone or come before a failure. xStatus wins over httpStatus, and an
// httpStatus below 400 has no effect here. On Answered the reply is complete and the handler must
// return.
FixtureServer::Outcome FixtureServer::Before(const std::optional<FixtureFault>& fault,
                                             httplib::Response& res) {
    if (!fault) return Outcome::Answer;
    if (fault->delay.count() > 0) Wait(fault->delay);
    if (fault->xStatus) {
        Status(res, *fault->xStatus);
        return Outcome::Answered;
    }
    if (fault->httpStatus >= 400) {
        res.status = fault->httpStatus;
        res.set_content("fixture fault", "text/plain");
        return Outcome::Answered;
    }
    return Outcome::Answer;
}

void FixtureServer::After(const std::optional<FixtureFault>& fault, std::string body, const char* contentType,
                          httplib::Response& res) {
    // The literal is in two pieces because a hex escape takes all the hex digits after it, so the
    // text 0500 would be swallowed by the escape before it.
    if (fault && fault->malformedBody) {
        // A map of two entries whose first key stops short.
        body = std::string(
            "\x82\xa6"
            "0500",
            6);
    }
    // Comes after the malformed body, so with both set the drop wins and no body is sent.
    if (fault && fault->dropReply) {
        // The length is announced and nothing follows: the client sees the connection cut.
        res.headers.clear();
        // At least one byte is announced: an empty body would have length 0 and be complete with
        // nothing sent.
        res.set_content_provider(std::max<std::size_t>(body.size(), 1), contentType,
                                 [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
        return;
    }
    res.set_content(std::move(body), contentType);
}

// The wait gives up mutex_ while it sleeps, so other requests go on. The predicate ends it at once
// if the server has already been stopped.
void FixtureServer::Wait(std::chrono::milliseconds delay) {
    std::unique_lock lock(mutex_);
    stopping_.wait_for(lock, delay, [this] { return stopped_; });
}

}  // namespace Quillane::Testing
