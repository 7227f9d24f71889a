/*
 * Builds a text's glyph quads into one mesh per atlas page. Setters that change the layout only
 * mark the text dirty; the rebuild shapes the text, splits it into lines, places each line by the
 * anchor and hands the vertices to child objects that are made when first needed and then kept.
 * Asking for the bounds runs the same rebuild first, so they match the latest text.
 */
#include "host/text/TextMesh.h"

#include <algorithm>
#include <limits>

#include "host/GameObject.h"
#include "host/Host.h"
#include "host/graphics/Graphics.h"
#include "host/text/TextService.h"

namespace Quillane::Host {
namespace {

// The enumerators run row by row, three to a row, and both helpers rest on that order: MiddleRight
// is 5, so column 5 % 3 = 2 and row 5 / 3 = 1.
int Column(TextAnchor anchor) {
    return static_cast<int>(anchor) % 3;
}
int Row(TextAnchor anchor) {
    return static_cast<int>(anchor) / 3;
}

}  // namespace

void TextMesh::Awake() {
    Refresh();
}

void TextMesh::OnDestroy() {
    // The handle gives null when the child object is already gone, so only living ones are
    // destroyed.
    for (Page& page : pages_)
        if (GameObject* object = page.object.Get()) object->Destroy();
    pages_.clear();
}

void TextMesh::SetText(std::string_view text) {
    if (text == text_) return;
    text_.assign(text);
    dirty_ = true;
}

void TextMesh::SetFontSize(int size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    dirty_ = true;
}

void TextMesh::SetColor(Color colour) {
    colour_ = colour;
    // Colour lives in the materials, so no rebuild is needed; pages made later take colour_ in
    // PageFor.
    for (Page& page : pages_)
        if (page.material) page.material->SetColor(colour_);
}

void TextMesh::SetAnchor(TextAnchor anchor) {
    if (anchor == anchor_) return;
    anchor_ = anchor;
    dirty_ = true;
}

TextMesh::Page& TextMesh::PageFor(int page) {
    // Fills every index up to page, because pages_[n] must stand for atlas page n. Growing pages_
    // can move its elements, so a reference returned earlier must not be kept across calls.
    while (static_cast<int>(pages_.size()) <= page) {
        Page added;
        GameObject& object =
            Object().GetHost().CreateObject("page" + std::to_string(pages_.size()), &Object());
        object.SetLayer(Object().Layer());
        added.object = object;
        added.mesh = Mesh::Create();
        // Without graphics the page gets no material, but its mesh is still filled, so the glyph
        // count stays right.
        Graphics* graphics = Graphics::Current();
        if (graphics) {
            added.material = graphics->CreateMaterial("Text");
            if (added.material) {
                added.material->SetColor(colour_);
                added.material->SetTexture(
                    "_MainTex", TextService::Current().AtlasTexture(static_cast<int>(pages_.size())));
            }
        }
        auto& renderer = object.AddComponent<SpriteRenderer>();
        renderer.SetMesh(added.mesh);
        renderer.SetMaterial(added.material);
        pages_.push_back(std::move(added));
    }
    return pages_[static_cast<std::size_t>(page)];
}

void TextMesh::Refresh() {
    if (!dirty_) return;
    dirty_ = false;
    // Pages are emptied but not removed; one that gets no glyphs this time ends up with an empty
    // mesh below.
    for (Page& page : pages_) {
        page.positions.clear();
        page.uvs.clear();
        page.indices.clear();
    }
    glyphCount_ = 0;
    TextService& service = TextService::Current();
    const FontId font = service.DefaultFont();
    const float size = static_cast<float>(std::max(fontSize_, 1));
    service.Shape(text_, font, size, run_);
    // The lines index the glyphs of the service's own shaping, which match run_ because text, font
    // and size are the same. The huge width leaves "\n" as the only break.
    const std::vector<TextLine> lines =
        service.BreakLines(text_, font, size, std::numeric_limits<float>::max());
    const LineMetrics& metrics = run_.metrics;
    // With ascent 12, descent 3, lineHeight 16 and three lines the height is 15 + 32 = 47. A
    // middle anchor then puts the top at 23.5 and the first baseline at 11.5.
    const float blockHeight =
        metrics.ascent + metrics.descent +
        metrics.lineHeight * static_cast<float>(std::max<std::size_t>(lines.size(), 1) - 1);
    float blockWidth = 0;
    for (const TextLine& line : lines) blockWidth = std::max(blockWidth, line.width);
    // The first baseline, from the block's top.
    const float top = Row(anchor_) == 0 ? 0 : Row(anchor_) == 1 ? blockHeight / 2 : blockHeight;
    const int column = Column(anchor_);
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const TextLine& line = lines[l];
        const float baseline = top - metrics.ascent - metrics.lineHeight * static_cast<float>(l);
        const float left = column == 0 ? 0 : column == 1 ? -line.width / 2 : -line.width;
        for (std::size_t g = line.glyphBegin; g < line.glyphEnd && g < run_.glyphs.size(); ++g) {
            const PlacedGlyph& glyph = run_.glyphs[g];
            if (glyph.page < 0 || glyph.width <= 0 || glyph.height <= 0) continue;
            Page& page = PageFor(glyph.page);
            const float x0 = (left + glyph.x - line.startX) * UnitsPerPixel;
            const float y0 = (baseline + glyph.y) * UnitsPerPixel;
            const float x1 = x0 + glyph.width * UnitsPerPixel;
            const float y1 = y0 + glyph.height * UnitsPerPixel;
            const auto first = static_cast<std::uint32_t>(page.positions.size());
            page.positions.insert(page.positions.end(), {{x0, y0, 0}, {x1, y0, 0}, {x0, y1, 0}, {x1, y1, 0}});
            page.uvs.insert(
                page.uvs.end(),
                {{glyph.u0, glyph.v0}, {glyph.u1, glyph.v0}, {glyph.u0, glyph.v1}, {glyph.u1, glyph.v1}});
            // Corners are lower left, lower right, upper left, upper right; both triangles run
            // clockwise with y up.
            page.indices.insert(page.indices.end(),
                                {first, first + 2, first + 1, first + 2, first + 3, first + 1});
            ++glyphCount_;
        }
    }
    for (std::size_t p = 0; p < pages_.size(); ++p) {
        Page& page = pages_[p];
        page.mesh->SetVertices(page.positions);
        page.mesh->SetUVs(page.uvs);
        page.mesh->SetTriangles(page.indices);
        // Glyphs added since may have reached a page's texture.
        if (page.material) page.material->SetTexture("_MainTex", service.AtlasTexture(static_cast<int>(p)));
    }
}

bool TextMesh::WorldBounds(Bounds& bounds) {
    Refresh();
    bool any = false;
    for (Page& page : pages_) {
        GameObject* object = page.object.Get();
        if (!object || page.positions.empty()) continue;
        const Bounds box = object->GetComponent<SpriteRenderer>()->WorldBounds();
        // The first box replaces bounds, so whatever the caller passed in does not widen the
        // result.
        if (!any)
            bounds = box;
        else
            bounds.Encapsulate(box);
        any = true;
    }
    if (!any) bounds = Bounds{};
    return any;
}

}  // namespace Quillane::Host
