#include "host/HttpTransport.h"
#include "host/AsciiText.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace Quillane::Host {
namespace {

struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct MultiDeleter {
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using EasyHandle = std::unique_ptr<CURL, EasyDeleter>;
using MultiHandle = std::unique_ptr<CURLM, MultiDeleter>;
using HeaderList = std::unique_ptr<curl_slist, ListDeleter>;
using UrlHandle = std::unique_ptr<CURLU, UrlDeleter>;

constexpr const char* kAllowedProtocols = "http,https";

void InitialiseCurlOnce() {
    static const CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (result != CURLE_OK) throw std::runtime_error("libcurl could not be initialised");
}

// Why a URL must not be fetched, or nothing when it may.
std::optional<std::string> UrlProblem(const std::string& url) {
    if (url.find('\0') != std::string::npos) return std::string("Refused URL: it holds a NUL byte");
    UrlHandle handle(curl_url());
    if (!handle) return std::string("Refused URL: out of memory");
    if (curl_url_set(handle.get(), CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        return std::string("Refused URL: it is malformed");
    }
    char* part = nullptr;
    if (curl_url_get(handle.get(), CURLUPART_SCHEME, &part, 0) != CURLUE_OK || part == nullptr) {
        return std::string("Refused URL: it has no scheme");
    }
    std::string scheme = LowerAscii(part);
    curl_free(part);
    if (scheme != "http" && scheme != "https") {
        return "Refused URL: scheme \"" + scheme + "\" is not allowed, only http and https";
    }
    return std::nullopt;
}

bool IsTokenChar(char c) {
    if (IsAsciiLetterOrDigit(c)) return true;
    return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

// A name or value that could end the field early would let outside text add headers or a
// second request, so such a request is refused whole.
std::optional<std::string> HeaderProblem(const HttpHeaders& headers) {
    for (const HttpHeader& field : headers.Fields()) {
        if (field.name.empty() || !std::all_of(field.name.begin(), field.name.end(), IsTokenChar)) {
            return std::string("Refused request: a header name is not a valid token");
        }
        if (field.value.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
            return "Refused request: the value of header " + field.name + " holds a line break or NUL byte";
        }
    }
    return std::nullopt;
}

// Failures that happen before the request is written to the connection.
bool FailsBeforeSending(CURLcode result) {
    switch (result) {
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE: return true;
        default: return false;
    }
}

}  // namespace

struct HttpTransport::Impl {
    enum class Abort { None, BodyTooLarge, HeadersTooLarge };

    struct Transfer {
        HttpRequestId id = 0;
        HttpRequest request;
        HttpCallback onComplete;
        EasyHandle easy;
        HeaderList headerList;
        bool attached = false;  // added to the multi handle
        HttpReply reply;
        std::string statusLine;
        std::size_t headerBytes = 0;
        std::size_t maxBodyBytes = 0;
        std::size_t maxHeaderBytes = 0;
        Abort abort = Abort::None;
        std::array<char, CURL_ERROR_SIZE> errorBuffer{};
    };

    HttpSettings settings;
    MultiHandle multi;
    std::map<HttpRequestId, std::unique_ptr<Transfer>> transfers;
    std::vector<HttpRequestId> finished;  // in completion order, waiting for their callbacks
    HttpRequestId nextId = 1;
    bool polling = false;
    std::uint64_t sent = 0;  // requests handed to libcurl, ever

    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        auto& transfer = *static_cast<Transfer*>(user);
        const size_t bytes = size * count;
        if (bytes > transfer.maxBodyBytes - transfer.reply.body.size()) {
            transfer.abort = Abort::BodyTooLarge;
            return CURL_WRITEFUNC_ERROR;
        }
        if (transfer.reply.body.empty()) {
            // A declared length within the limit sizes the body once instead of growing it.
            curl_off_t length = -1;
            if (curl_easy_getinfo(transfer.easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) ==
                    CURLE_OK &&
                length > 0 && static_cast<std::uint64_t>(length) <= transfer.maxBodyBytes) {
                transfer.reply.body.reserve(static_cast<std::size_t>(length));
            }
        }
        transfer.reply.body.insert(transfer.reply.body.end(), data, data + bytes);
        return bytes;
    }

    static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
        auto& transfer = *static_cast<Transfer*>(user);
        const size_t bytes = size * count;
        if (bytes > transfer.maxHeaderBytes - transfer.headerBytes) {
            transfer.abort = Abort::HeadersTooLarge;
            return CURL_WRITEFUNC_ERROR;
        }
        transfer.headerBytes += bytes;
        const std::string_view line = Trim(std::string_view(data, bytes));
        // Each status line starts a new header block: an interim 100 or a redirect before
        // the final reply.
        if (line.substr(0, 5) == "HTTP/") {
            transfer.reply.headers.Clear();
            transfer.statusLine = std::string(line);
            return bytes;
        }
        const auto colon = line.find(':');
        if (line.empty() || colon == std::string_view::npos || colon == 0) return bytes;
        transfer.reply.headers.Add(std::string(Trim(line.substr(0, colon))),
                                   std::string(Trim(line.substr(colon + 1))));
        return bytes;
    }

    void Detach(Transfer& transfer) {
        if (transfer.attached) {
            curl_multi_remove_handle(multi.get(), transfer.easy.get());
            transfer.attached = false;
        }
        transfer.easy.reset();
        transfer.headerList.reset();
    }

    void FailAtOnce(Transfer& transfer, std::string text) {
        transfer.reply.networkError = true;
        transfer.reply.notSent = true;
        transfer.reply.errorText = std::move(text);
        finished.push_back(transfer.id);
    }

    // Sets up the easy handle; false (with the reply failed) when libcurl refuses an option.
    bool Prepare(Transfer& transfer) {
        transfer.easy.reset(curl_easy_init());
        CURL* easy = transfer.easy.get();
        if (easy == nullptr) return false;
        const HttpRequest& request = transfer.request;

        curl_slist* list = nullptr;
        bool listOk = true;
        auto append = [&](const std::string& line) {
            curl_slist* grown = curl_slist_append(list, line.c_str());
            if (grown == nullptr)
                listOk = false;
            else
                list = grown;
        };
        for (const HttpHeader& field : request.headers.Fields()) {
            // libcurl reads "Name:" as "remove this header"; "Name;" sends it present and empty.
            append(field.value.empty() ? field.name + ";" : field.name + ": " + field.value);
        }
        // A waiting 100-continue handshake only costs a round trip here.
        if (!request.headers.Contains("Expect")) append("Expect:");
        // libcurl would label a raw upload as a form; send no type unless the caller names one.
        if (request.method == HttpMethod::Post && !request.headers.Contains("Content-Type"))
            append("Content-Type:");
        transfer.headerList.reset(list);
        if (!listOk) return false;

        const auto clampMs = [](std::chrono::milliseconds ms) {
            return static_cast<long>(
                std::clamp<std::chrono::milliseconds::rep>(ms.count(), 1, std::numeric_limits<long>::max()));
        };
        const bool post = request.method == HttpMethod::Post;
        bool ok = true;
        auto set = [&](CURLoption option, auto value) {
            ok = ok && curl_easy_setopt(easy, option, value) == CURLE_OK;
        };
        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
        set(CURLOPT_REDIR_PROTOCOLS_STR, request.secureRedirectsOnly ? "https" : kAllowedProtocols);
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_CONNECTTIMEOUT_MS, clampMs(settings.connectTimeout));
        set(CURLOPT_TIMEOUT_MS, clampMs(settings.totalTimeout));
        set(CURLOPT_MAXFILESIZE_LARGE,
            static_cast<curl_off_t>(
                std::min<std::size_t>(settings.maxReplyBodyBytes,
                                      static_cast<std::size_t>(std::numeric_limits<curl_off_t>::max()))));
        set(CURLOPT_HTTPHEADER, transfer.headerList.get());
        set(CURLOPT_WRITEFUNCTION, &Impl::OnBody);
        set(CURLOPT_WRITEDATA, static_cast<void*>(&transfer));
        set(CURLOPT_HEADERFUNCTION, &Impl::OnHeader);
        set(CURLOPT_HEADERDATA, static_cast<void*>(&transfer));
        set(CURLOPT_ERRORBUFFER, transfer.errorBuffer.data());
        set(CURLOPT_PRIVATE, static_cast<void*>(&transfer));
        if (post) {
            static const char kNoBody = 0;
            set(CURLOPT_POST, 1L);
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            set(CURLOPT_POSTFIELDS,
                request.body.empty() ? &kNoBody : reinterpret_cast<const char*>(request.body.data()));
            set(CURLOPT_FOLLOWLOCATION, 0L);
        } else {
            set(CURLOPT_HTTPGET, 1L);
            set(CURLOPT_FOLLOWLOCATION, settings.maxRedirects > 0 ? 1L : 0L);
            set(CURLOPT_MAXREDIRS, static_cast<long>(std::max(settings.maxRedirects, 0)));
        }
        return ok;
    }

    void Complete(Transfer& transfer, CURLcode result) {
        HttpReply& reply = transfer.reply;
        if (result == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(transfer.easy.get(), CURLINFO_RESPONSE_CODE, &status);
            reply.status = static_cast<int>(status);
            if (reply.status >= 400) {
                reply.errorText = transfer.statusLine.empty() ? "HTTP " + std::to_string(reply.status)
                                                              : transfer.statusLine;
            }
        } else {
            reply.networkError = true;
            // After a redirect the first request did reach a server.
            long redirects = 0;
            curl_easy_getinfo(transfer.easy.get(), CURLINFO_REDIRECT_COUNT, &redirects);
            reply.notSent = redirects == 0 && FailsBeforeSending(result);
            reply.status = 0;
            reply.body.clear();
            reply.headers.Clear();
            // The size check up front (a declared length) and the one while receiving say the same.
            if (result == CURLE_FILESIZE_EXCEEDED) transfer.abort = Abort::BodyTooLarge;
            switch (transfer.abort) {
                case Abort::BodyTooLarge:
                    reply.errorText =
                        "Reply body larger than " + std::to_string(transfer.maxBodyBytes) + " bytes";
                    break;
                case Abort::HeadersTooLarge:
                    reply.errorText =
                        "Reply headers larger than " + std::to_string(transfer.maxHeaderBytes) + " bytes";
                    break;
                case Abort::None:
                    reply.errorText = transfer.errorBuffer[0] != '\0'
                                          ? std::string(transfer.errorBuffer.data())
                                          : std::string(curl_easy_strerror(result));
                    break;
            }
        }
        Detach(transfer);
        finished.push_back(transfer.id);
    }

    void Deliver() {
        std::vector<HttpRequestId> batch;
        batch.swap(finished);
        for (std::size_t i = 0; i < batch.size(); ++i) {
            auto found = transfers.find(batch[i]);
            if (found == transfers.end()) continue;  // cancelled by an earlier callback
            std::unique_ptr<Transfer> transfer = std::move(found->second);
            transfers.erase(found);
            if (!transfer->onComplete) continue;
            try {
                transfer->onComplete(std::move(transfer->reply));
            } catch (...) {
                // The frame loop logs the escape; the other finished requests still get theirs.
                finished.insert(finished.begin(), batch.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                batch.end());
                throw;
            }
        }
    }
};

HttpTransport::HttpTransport(HttpSettings settings) : impl_(std::make_unique<Impl>()) {
    InitialiseCurlOnce();
    impl_->settings = settings;
    impl_->multi.reset(curl_multi_init());
    if (!impl_->multi) throw std::runtime_error("libcurl multi handle could not be created");
}

HttpTransport::~HttpTransport() {
    for (auto& [id, transfer] : impl_->transfers) impl_->Detach(*transfer);
}

HttpRequestId HttpTransport::Send(HttpRequest request, HttpCallback onComplete) {
    Impl& impl = *impl_;
    auto transfer = std::make_unique<Impl::Transfer>();
    Impl::Transfer& t = *transfer;
    t.id = impl.nextId++;
    t.request = std::move(request);
    t.onComplete = std::move(onComplete);
    t.maxBodyBytes = impl.settings.maxReplyBodyBytes;
    t.maxHeaderBytes = impl.settings.maxReplyHeaderBytes;
    impl.transfers.emplace(t.id, std::move(transfer));

    std::optional<std::string> problem = UrlProblem(t.request.url);
    if (!problem) problem = HeaderProblem(t.request.headers);
    if (problem) {
        impl.FailAtOnce(t, std::move(*problem));
    } else if (!impl.Prepare(t) || curl_multi_add_handle(impl.multi.get(), t.easy.get()) != CURLM_OK) {
        impl.Detach(t);
        impl.FailAtOnce(t, "Request could not be set up");
    } else {
        t.attached = true;
        ++impl.sent;
    }
    return t.id;
}

bool HttpTransport::Cancel(HttpRequestId id) {
    auto found = impl_->transfers.find(id);
    if (found == impl_->transfers.end()) return false;
    impl_->Detach(*found->second);
    impl_->transfers.erase(found);
    return true;
}

void HttpTransport::Poll() {
    Impl& impl = *impl_;
    if (impl.polling) return;
    impl.polling = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{impl.polling};

    int running = 0;
    curl_multi_perform(impl.multi.get(), &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(impl.multi.get(), &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        const CURLcode result = message->data.result;
        void* owner = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
        if (owner != nullptr) impl.Complete(*static_cast<Impl::Transfer*>(owner), result);
    }
    const std::uint64_t sentBefore = impl.sent;
    impl.Deliver();
    // Requests the callbacks sent go out now rather than a frame later, so a chain of
    // requests (one started as the last finishes) takes a frame for each, not two. Their
    // replies are read, and their callbacks called, from the next Poll on.
    if (impl.sent != sentBefore) curl_multi_perform(impl.multi.get(), &running);
}

std::size_t HttpTransport::Pending() const {
    return impl_->transfers.size();
}

const HttpSettings& HttpTransport::Settings() const {
    return impl_->settings;
}

}  // namespace Quillane::Host
