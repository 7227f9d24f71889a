#pragma once

#include "host/graphics/GraphicsDevice.h"
#include "host/graphics/Texture2D.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Quillane::Host {

// Where a rectangle went in the atlas: its page and bottom-left texel.
struct AtlasSlot {
    int page = 0;
    int x = 0;
    int y = 0;
};

// Glyph coverage packed into square RGBA8 pages (white, alpha = coverage) in shelves.
// Pages are kept on the CPU and uploaded as textures when asked for after a change, so
// a steady text costs no upload. The page count is capped: when every page is full,
// Add answers none and the caller draws the glyph blank.
class GlyphAtlas {
public:
    static constexpr int PageSize = 1024;
    static constexpr int MaxPages = 4;
    // Texels kept clear around each glyph, so bilinear sampling never reaches a
    // neighbour.
    static constexpr int Padding = 1;

    // Copies a width × rows coverage bitmap (rows top first) into a free place.
    std::optional<AtlasSlot> Add(int width, int rows, const std::uint8_t* coverage);

    int Pages() const { return static_cast<int>(pages_.size()); }
    // The page's texture on device, uploaded first when it changed.
    const std::shared_ptr<Texture2D>& PageTexture(int page, const std::shared_ptr<GraphicsDevice>& device);
    // The page's texels, bottom row first, 4 bytes each.
    const std::vector<std::uint8_t>& PagePixels(int page) const { return pages_[page].pixels; }

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int x = 0;
    };
    struct Page {
        std::vector<std::uint8_t> pixels;
        std::vector<Shelf> shelves;
        int top = 0;
        bool dirty = true;
        std::shared_ptr<Texture2D> texture;
    };

    std::optional<AtlasSlot> Place(Page& page, int width, int height);

    std::vector<Page> pages_;
};

}  // namespace Quillane::Host
