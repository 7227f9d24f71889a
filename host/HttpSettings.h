#pragma once

#include <chrono>
#include <cstddef>

namespace Quillane::Host {

struct HttpSettings {
    // Without limits one hung socket would hold its request for ever.
    std::chrono::milliseconds connectTimeout{10'000};
    std::chrono::milliseconds totalTimeout{60'000};
    // Replies are buffered in memory, so a hostile server must not choose their size.
    std::size_t maxReplyBodyBytes = 64u * 1024u * 1024u;
    std::size_t maxReplyHeaderBytes = 256u * 1024u;
    // Redirects followed by a GET; a POST never follows one, so its body and credentials
    // are never replayed to another address.
    int maxRedirects = 5;
};

}  // namespace Quillane::Host
