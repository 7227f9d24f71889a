#pragma once

#include "resources/binary/OrderedMap.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Quillane::Player::DramaApp {

// Settings the server may tune, each under its key in the login's constants map.
struct GameConstants {
    float appOpenTimeout = 1.0f;          // "app_open_timeout": seconds the menu waits
    std::int32_t maxNameSize = 10;        // "max_name_size"
    std::int32_t downloadLimit = 0;       // "download_limit"
    std::int32_t requiredFreeBuffer = 1;  // "required_free_buffer"
    std::int32_t requiredFreeSpace = 1;   // "required_free_space"

    // Overwrites each field whose key the map holds. Numbers are read the same in every
    // locale ("." as the decimal point); a value that does not parse whole keeps the field;
    // keys no field has are ignored.
    void Apply(const OrderedMap<std::string, std::string>& constants);

    friend bool operator==(const GameConstants&, const GameConstants&) = default;
};

}  // namespace Quillane::Player::DramaApp
