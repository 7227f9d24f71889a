#pragma once

#include <string>

namespace Quillane::Host {

// A font as callers name it: a family for fontconfig and the two style switches. The
// family falls back to the default one when fontconfig knows nothing closer.
struct FontRequest {
    static constexpr const char* DefaultFamily = "DejaVu Sans";

    std::string family = DefaultFamily;
    bool bold = false;
    bool italic = false;

    friend bool operator==(const FontRequest&, const FontRequest&) = default;
};

// A font the text service has opened; stays valid for the service's life.
using FontId = int;

}  // namespace Quillane::Host
