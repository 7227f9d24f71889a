/*
 * Fetches one file and hands on only a body whose MD5 fits. Start refuses a key that its address
 * may not carry, then puts the request, the expected MD5 and the retry count into one shared
 * record. Attempt sends the request and, from the reply callback, either finishes through onLoaded
 * or sends the same record again. Accepts alone decides between the two.
 */
#include "resources/cache/AssetDownload.h"

#include "host/HttpUrl.h"
#include "host/Log.h"
#include "host/Md5.h"
#include "resources/cache/AssetCacheSettings.h"
#include "resources/cache/Base64.h"
#include "resources/providers/RequestRunner.h"

#include <memory>
#include <utility>

namespace Quillane::Player {
namespace {

constexpr std::string_view kHashHeader = "x-amz-meta-customhash";

// Shared by the successive callbacks of one download, which keep it alive between attempts.
struct Attempts {
    Host::HttpRequest request;
    std::string md5;
    int retriesLeft = 0;
    ResProvider::BytesCallback onLoaded;
};

void Attempt(const std::shared_ptr<Attempts>& attempts) {
    // The request is passed on without being moved from, as a retry needs it again. The connection
    // limit is read anew for each attempt.
    RequestRunner::Assets().Request(attempts->request, AssetCacheSettings::Current().maxConnections,
                                    [attempts](Host::HttpReply reply) {
                                        if (AssetDownload::Accepts(reply, attempts->md5)) {
                                            if (attempts->onLoaded) attempts->onLoaded(std::move(reply.body));
                                            return;
                                        }
                                        // The count drops before the test, so 4 retries make 5
                                        // attempts and 0 retries make one.
                                        if (--attempts->retriesLeft < 0) {
                                            if (attempts->onLoaded) attempts->onLoaded(std::nullopt);
                                            return;
                                        }
                                        Attempt(attempts);
                                    });
}

}  // namespace

Host::HttpHeaders AssetDownload::KeyHeaders(std::string_view key) {
    Host::HttpHeaders headers;
    if (key.empty()) return headers;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(key.data());
    const Host::Md5::Digest digest = Host::Md5::Of(key);
    headers.Add("x-amz-server-side-encryption-customer-algorithm", "AES256");
    // The key's text is encoded as raw bytes, and the header after it carries the 16 binary digest
    // bytes in Base64, not their hex form.
    headers.Add("x-amz-server-side-encryption-customer-key", Base64::Encode(std::span(bytes, key.size())));
    headers.Add("x-amz-server-side-encryption-customer-key-MD5", Base64::Encode(digest));
    return headers;
}

bool AssetDownload::MayCarryKey(std::string_view url) {
    const std::optional<Host::HttpUrl> parts = Host::HttpUrl::Parse(url);
    // An address that does not parse is refused as well.
    return parts && (parts->scheme == "https" || (parts->scheme == "http" && parts->IsLoopback()));
}

bool AssetDownload::Accepts(const Host::HttpReply& reply, std::string_view md5) {
    if (reply.Failed()) return false;
    const std::string actual = Host::Md5::Hex(reply.body);
    // The stated hash is optional: a reply without the header is judged by the manifest's MD5
    // alone, while a header that disagrees with the body rejects it even if the manifest agrees.
    if (const std::string* stated = reply.headers.Find(kHashHeader);
        stated && !Host::Md5::SameHex(*stated, actual)) {
        return false;
    }
    return Host::Md5::SameHex(actual, md5);
}

void AssetDownload::Start(std::string url, int retries, std::string key, std::string md5,
                          ResProvider::BytesCallback onLoaded) {
    if (!key.empty() && !MayCarryKey(url)) {
        // The key and the address stay out of the log.
        Host::Log::Warning("An asset with a customer key was not downloaded: its address is not https");
        if (onLoaded) onLoaded(std::nullopt);
        return;
    }
    auto attempts = std::make_shared<Attempts>();
    attempts->request.url = std::move(url);
    attempts->request.headers = KeyHeaders(key);
    // MayCarryKey has judged only the first address, so a request with a key also limits where
    // redirects may lead.
    attempts->request.secureRedirectsOnly = !key.empty();
    attempts->md5 = std::move(md5);
    attempts->retriesLeft = retries;
    attempts->onLoaded = std::move(onLoaded);
    Attempt(attempts);
}

}  // namespace Quillane::Player
