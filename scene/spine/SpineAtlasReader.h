#pragma once

#include <optional>
#include <string_view>

#include "scene/skeleton/TextureAtlas.h"

namespace Quillane::Player::Spine {

// Reads the Spine (libgdx) atlas text: pages, each a picture name followed by its
// properties, then its regions with either the older "xy, size, orig, offset" lines or
// the newer "bounds, offsets". Pages are separated by blank lines; the very first
// non-blank line is a page name as well. Line ends may be "\r\n". None for text whose
// numbers cannot be read.
class SpineAtlasReader {
public:
    static std::optional<Skeletal::TextureAtlas> Read(std::string_view text);
};

}  // namespace Quillane::Player::Spine
