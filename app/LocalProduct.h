#pragma once

#include <cstdint>
#include <string>

namespace Quillane::Player::DramaApp {

// A premium choice's product as the chapter flow sees it. It is premium when either price
// is above 0; a num above 0 means the reader owns it.
struct LocalProduct {
    std::string productKey;
    std::int32_t rubyPrice = 0;
    std::int32_t ticketPrice = 0;
    std::int32_t num = 0;

    friend bool operator==(const LocalProduct&, const LocalProduct&) = default;
};

// The same with where the product belongs, which a purchase names to the server.
struct LocalProductEntry : LocalProduct {
    std::int32_t dramaId = 0;
    std::int32_t episodeId = 0;
    std::int32_t chapterId = 0;

    friend bool operator==(const LocalProductEntry&, const LocalProductEntry&) = default;
};

}  // namespace Quillane::Player::DramaApp
