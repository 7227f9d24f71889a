#pragma once

#include "host/HttpHeaders.h"
#include "host/HttpReply.h"
#include "resources/providers/ResProvider.h"

#include <string>
#include <string_view>

namespace Quillane::Player {

// One file fetched from the asset storage: the customer-key headers, the checks of the
// reply, and the retries.
class AssetDownload {
public:
    // The storage's server-side-encryption-with-customer-key headers; none for an empty key.
    static Host::HttpHeaders KeyHeaders(std::string_view key);
    // A customer key may travel only over https; plain http is let through to loopback
    // addresses alone, for tests.
    static bool MayCarryKey(std::string_view url);
    // A successful reply whose body has the manifest's MD5 and, when the storage sends its
    // "x-amz-meta-customhash", that one too (letter case does not count).
    static bool Accepts(const Host::HttpReply& reply, std::string_view md5);

    // Fetches url through the caches' runner, up to retries + 1 times; a failed or refused
    // attempt is tried again at once. onLoaded gets the body, or none once every attempt
    // failed. A key with a URL it may not travel to fails at once, sending nothing.
    static void Start(std::string url, int retries, std::string key, std::string md5,
                      ResProvider::BytesCallback onLoaded);
};

}  // namespace Quillane::Player
