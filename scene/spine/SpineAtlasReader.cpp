/*
 * Turns atlas text into pages and regions in one pass over its lines. A line without a colon is a
 * name, and it opens a page at the start or after a blank line, otherwise a region; a line with a
 * colon sets a property of whatever was opened last. The region being read is held in a Pending
 * and only joins the atlas when the next name or the end of the text closes it. A number that
 * cannot be read drops the whole result, not just the region.
 */
#include "scene/spine/SpineAtlasReader.h"

#include <charconv>
#include <string>
#include <vector>

#include "host/AsciiText.h"

namespace Quillane::Player::Spine {
namespace {

// Around items and lines; the carriage return is that of CRLF files.
constexpr std::string_view blanks = " \t\r";

// Up to four comma-separated numbers; false when one cannot be read.
bool Numbers(std::string_view text, float* out, int count) {
    // The count must be met: "1" with count 2 fails at the missing comma, and so does an empty
    // item. Text after the last wanted number is ignored, so "1,2,3" with count 2 passes. On
    // failure the earlier items of out are already written.
    for (int i = 0; i < count; ++i) {
        const std::size_t comma = text.find(',');
        const std::string_view item = Host::Trim(text.substr(0, comma), blanks);
        const auto result = std::from_chars(item.data(), item.data() + item.size(), out[i]);
        if (result.ec != std::errc() || result.ptr != item.data() + item.size()) return false;
        if (comma == std::string_view::npos) return i + 1 == count;
        text.remove_prefix(comma + 1);
    }
    return true;
}

// A region whose lines are still being read. The size stays here as given because its meaning in
// the page depends on the rotate line, which may come before or after it.
struct Pending {
    Skeletal::AtlasRegion region;
    float w = 0, h = 0;
    bool haveOrig = false;
};

// A rotated region of size 100, 50 gets width 50 and height 100 in the page, while its original
// size, when no line gave one, stays 100 by 50. The region is moved out, so the caller has to
// replace or reset the Pending afterwards.
void Finish(Pending& p, Skeletal::TextureAtlas& atlas) {
    Skeletal::AtlasRegion& r = p.region;
    // Sizes are given upright; a rotated region lies the other way in the page.
    r.width = r.rotated ? p.h : p.w;
    r.height = r.rotated ? p.w : p.h;
    if (!p.haveOrig) {
        r.originalWidth = p.w;
        r.originalHeight = p.h;
    }
    atlas.regions.push_back(std::move(r));
}

}  // namespace

std::optional<Skeletal::TextureAtlas> SpineAtlasReader::Read(std::string_view text) {
    Skeletal::TextureAtlas atlas;
    std::optional<Pending> region;
    bool expectPage = true;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = Host::Trim(text.substr(0, end), blanks);
        // The last line may lack a line end; then the rest of the text is consumed and the loop
        // stops.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty()) {
            expectPage = true;
            continue;
        }
        const std::size_t colon = line.find(':');
        if (expectPage && colon == std::string_view::npos) {
            // The open region belongs to the previous page, so it is closed before the new page
            // begins.
            if (region) Finish(*region, atlas);
            region.reset();
            atlas.pages.push_back({std::string(line), 0, 0});
            expectPage = false;
            continue;
        }
        // A property before any page name has nothing to belong to, so the text is refused.
        if (atlas.pages.empty()) return std::nullopt;
        if (colon == std::string_view::npos) {
            if (region) Finish(*region, atlas);
            region.emplace();
            region->region.name = std::string(line);
            // Index of the page opened last; regions refer to pages by position.
            region->region.page = static_cast<int>(atlas.pages.size()) - 1;
            continue;
        }
        const std::string_view key = Host::Trim(line.substr(0, colon), blanks);
        const std::string_view value = Host::Trim(line.substr(colon + 1), blanks);
        float v[4] = {0, 0, 0, 0};
        // Until the first region name, properties describe the page. Only its size is used; the
        // others are skipped.
        if (!region) {
            if (key == "size") {
                if (!Numbers(value, v, 2)) return std::nullopt;
                // A size no picture can have stays unknown: the page's picture gives it then.
                const auto side = [](float f) { return f >= 1 && f <= 65536 ? static_cast<int>(f) : 0; };
                atlas.pages.back().width = side(v[0]);
                atlas.pages.back().height = side(v[1]);
            }
            continue;
        }
        Skeletal::AtlasRegion& r = region->region;
        // Stays true for keys not listed below, so unknown region properties are skipped rather
        // than refused.
        bool ok = true;
        if (key == "rotate") {
            r.rotated = value == "true" || value == "90";
        } else if (key == "xy") {
            ok = Numbers(value, v, 2);
            r.x = v[0];
            r.y = v[1];
        } else if (key == "size") {
            ok = Numbers(value, v, 2);
            region->w = v[0];
            region->h = v[1];
        } else if (key == "bounds") {
            ok = Numbers(value, v, 4);
            r.x = v[0];
            r.y = v[1];
            region->w = v[2];
            region->h = v[3];
        } else if (key == "orig") {
            ok = Numbers(value, v, 2);
            r.originalWidth = v[0];
            r.originalHeight = v[1];
            region->haveOrig = true;
        } else if (key == "offset") {
            ok = Numbers(value, v, 2);
            r.offsetX = v[0];
            r.offsetY = v[1];
        } else if (key == "offsets") {
            ok = Numbers(value, v, 4);
            r.offsetX = v[0];
            r.offsetY = v[1];
            r.originalWidth = v[2];
            r.originalHeight = v[3];
            region->haveOrig = true;
        }
        if (!ok) return std::nullopt;
    }
    // No name follows the last region, so it is closed here.
    if (region) Finish(*region, atlas);
    return atlas;
}

}  // namespace Quillane::Player::Spine
