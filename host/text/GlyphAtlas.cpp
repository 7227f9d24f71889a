/*
 * Packs glyph bitmaps into texture pages on the CPU and uploads a page when its texture is asked
 * for. Adding tries the pages in order, opens another when none has room, writes the coverage and
 * marks the page dirty; fetching the texture clears that mark. Places are not given back, so a
 * slot stays good as the atlas grows.
 */
#include "host/text/GlyphAtlas.h"

namespace Quillane::Host {

std::optional<AtlasSlot> GlyphAtlas::Place(Page& page, int width, int height) {
    const int w = width + Padding;
    const int h = height + Padding;
    // The lowest shelf that is tall enough but not wastefully so; else a new shelf.
    for (Shelf& shelf : page.shelves) {
        // A glyph of 10 rows gives h = 11 and takes a shelf 11 to 18 texels high; taller shelves
        // are left for bigger glyphs.
        if (shelf.height >= h && shelf.height <= h + h / 2 + 2 && shelf.x + w <= PageSize) {
            const AtlasSlot slot{0, shelf.x, shelf.y};
            shelf.x += w;
            return slot;
        }
    }
    // Nothing on the page has changed yet, so a refusal leaves its room for smaller glyphs.
    if (page.top + h > PageSize || w > PageSize) return std::nullopt;
    page.shelves.push_back({page.top, h, w});
    const AtlasSlot slot{0, 0, page.top};
    page.top += h;
    return slot;
}

std::optional<AtlasSlot> GlyphAtlas::Add(int width, int rows, const std::uint8_t* coverage) {
    if (width <= 0 || rows <= 0 || width + Padding > PageSize || rows + Padding > PageSize)
        return std::nullopt;
    std::optional<AtlasSlot> slot;
    for (std::size_t i = 0; i < pages_.size() && !slot; ++i) {
        slot = Place(pages_[i], width, rows);
        if (slot) slot->page = static_cast<int>(i);
    }
    if (!slot) {
        if (Pages() >= MaxPages) return std::nullopt;
        Page& page = pages_.emplace_back();
        page.pixels.assign(static_cast<std::size_t>(PageSize) * PageSize * 4, 0);
        // White everywhere, so sampling between a glyph and its padding keeps the colour.
        for (std::size_t i = 0; i < page.pixels.size(); i += 4)
            page.pixels[i] = page.pixels[i + 1] = page.pixels[i + 2] = 255;
        // An empty page takes any size the first check let through, so slot is set from here on.
        slot = Place(page, width, rows);
        slot->page = Pages() - 1;
    }
    Page& page = pages_[static_cast<std::size_t>(slot->page)];
    // Bitmap rows come top first; the page stores rows bottom first.
    for (int row = 0; row < rows; ++row) {
        // With y = 5 and rows = 3, bitmap row 0 lands in page row 7 and row 2 in page row 5.
        const std::size_t target = (static_cast<std::size_t>(slot->y + rows - 1 - row) * PageSize +
                                    static_cast<std::size_t>(slot->x)) *
                                   4;
        const std::uint8_t* source =
            coverage + static_cast<std::size_t>(row) * static_cast<std::size_t>(width);
        for (int col = 0; col < width; ++col)
            page.pixels[target + static_cast<std::size_t>(col) * 4 + 3] = source[col];
    }
    page.dirty = true;
    return slot;
}

const std::shared_ptr<Texture2D>& GlyphAtlas::PageTexture(int page,
                                                          const std::shared_ptr<GraphicsDevice>& device) {
    Page& p = pages_[static_cast<std::size_t>(page)];
    if (!p.texture) {
        // The constructor is given the current pixels, so a new texture needs no SetPixels.
        p.texture = std::make_shared<Texture2D>(device, PageSize, PageSize, p.pixels);
        p.texture->SetName("glyph atlas");
    } else if (p.dirty) {
        p.texture->SetPixels(p.pixels);
    }
    p.dirty = false;
    return p.texture;
}

}  // namespace Quillane::Host
