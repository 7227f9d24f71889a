#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/Color.h"
#include "host/Component.h"
#include "host/Handle.h"
#include "host/graphics/Bounds.h"
#include "host/graphics/Material.h"
#include "host/graphics/Mesh.h"
#include "host/graphics/SpriteRenderer.h"
#include "host/text/ShapedRun.h"

namespace Quillane::Host {

// Which point of the text block sits at the object's origin.
enum class TextAnchor : std::uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// A text drawn in the scene as a mesh of glyph quads: shaped by the host text service in
// its default font, one line per "\n", each line aligned like the anchor's column, with
// a font pixel of UnitsPerPixel scene units. Glyphs of each atlas page are one mesh on a
// child object "page<n>" of the text's object, on its layer. The mesh is rebuilt at the
// first draw after a change; the glyph count and raster size are the service's caps.
class TextMesh : public Component {
public:
    static constexpr float UnitsPerPixel = 0.1f;

    // Compared first: setting the same text again costs no copy and no rebuild.
    void SetText(std::string_view text);
    const std::string& Text() const { return text_; }
    void SetFontSize(int size);
    int FontSize() const { return fontSize_; }
    void SetColor(Color colour);
    Color GetColor() const { return colour_; }
    void SetAnchor(TextAnchor anchor);
    TextAnchor Anchor() const { return anchor_; }

    // Builds the meshes now when something changed.
    void Refresh();
    // The world box around the drawn glyphs; false when nothing is drawn.
    bool WorldBounds(Bounds& bounds);
    // The glyph quads drawn, over every page.
    std::size_t GlyphCount() const { return glyphCount_; }

protected:
    void Awake() override;
    void LateUpdate() override { Refresh(); }
    void OnDestroy() override;

private:
    struct Page {
        Handle<GameObject> object;
        std::shared_ptr<Mesh> mesh;
        std::shared_ptr<Material> material;
        std::vector<Vector3> positions;
        std::vector<Vector2> uvs;
        std::vector<std::uint32_t> indices;
    };
    Page& PageFor(int page);

    std::string text_;
    int fontSize_ = 13;
    Color colour_ = Color::White();
    TextAnchor anchor_ = TextAnchor::UpperLeft;
    bool dirty_ = true;
    std::size_t glyphCount_ = 0;
    ShapedRun run_;
    std::vector<Page> pages_;
};

}  // namespace Quillane::Host
