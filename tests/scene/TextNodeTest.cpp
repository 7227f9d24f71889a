/*
 * Shows text descriptions in a scene and checks the text mesh that comes out: its string, font
 * size, colour, scale, bounds and the pixels drawn. Most tests wrap one description in a group,
 * show it with ShowOnly and then read the live node back through Label. The pixel test reuses the
 * same fixture with drawing switched on and a larger screen, because where glyphs fall beside the
 * origin can only be seen in the picture.
 */
#include "scene/TextNode.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/text/TextMesh.h"
#include "scene/TextNodeInstance.h"
#include "tests/scene/ImageSceneFixture.h"

namespace Quillane::Player {
namespace {

using namespace Scene2DNodes;

// The fixed id "label" is what Label searches for, and the layer "bg" is what the colour test
// addresses.
std::shared_ptr<TextNode::Description> Text(std::string text, int fontSize = 16,
                                            TextAlignment alignment = TextAlignment::Center) {
    auto d = std::make_shared<TextNode::Description>();
    d->id = "label";
    d->text = std::move(text);
    d->fontSize = fontSize;
    d->alignment = alignment;
    d->layer = "bg";
    return d;
}

class TextNodeTest : public Testing::ImageSceneFixture {
protected:
    // TextNode is a component, so it needs a host object to live on; it is added here, before any
    // test shows a text.
    explicit TextNodeTest(bool gpu = false, int size = 32) : ImageSceneFixture(gpu, size) {
        host.CreateObject("TextKinds").AddComponent<TextNode>();
    }
    // Searches afresh on each call, so a test that calls ShowOnly again gets the new node and not
    // a pointer to the old one. Null when the object or the node is missing.
    TextNodeInstance* Label() {
        SceneObject* object = scene->FindObject("o");
        return object ? dynamic_cast<TextNodeInstance*>(object->Root().FindNode("label")) : nullptr;
    }
};

TEST_F(TextNodeTest, FontSizesBelowOneMakeNoNode) {
    for (int size : {0, -3}) {
        ShowOnly(Group("g", 0, 0, 1, {Text("x", size)}));
        EXPECT_EQ(Label(), nullptr) << size;
    }
}

TEST_F(TextNodeTest, APlainTextIsBlackAtTwiceItsSizeCentredAndScaledAgainstTheFit) {
    ShowOnly(Group("g", 0, 0, 1, {Text("Hello")}));
    ASSERT_NE(Label(), nullptr);
    Host::TextMesh* mesh = Label()->Mesh();
    EXPECT_EQ(mesh->Text(), "Hello");
    EXPECT_EQ(mesh->FontSize(), 32);
    EXPECT_EQ(mesh->GetColor(), (Host::Color{0, 0, 0, 1}));
    EXPECT_EQ(mesh->Anchor(), Host::TextAnchor::MiddleCenter);
    // The layer root scales a 32-unit canvas to 10 world units.
    const Host::Vector3 scale = Label()->Object()->GetTransform().LocalScale();
    // The layer root's factor is 10 / 32 = 0.3125, so the local scale is 0.125 / 0.3125 = 0.4.
    // Multiplied together the two give 0.125 again, whatever the canvas fit.
    EXPECT_NEAR(scale.x, 0.125f / (10.0f / 32), 1e-5f);
    EXPECT_NEAR(scale.y, 0.125f / (10.0f / 32), 1e-5f);
    // Doubling 500 would ask for 1000, so the mesh gets the cap instead.
    ShowOnly(Group("g", 0, 0, 1, {Text("Big", 500)}));
    EXPECT_EQ(Label()->Mesh()->FontSize(), TextNode::MaxFontSize) << "the raster is capped, the size kept";
}

TEST_F(TextNodeTest, AVariableFillsTheText) {
    auto scored = Text("fallback");
    scored->variable = "score";
    struct Case {
        std::string label;
        VariableTable variables;
        std::string shown;
    };
    const Case cases[] = {
        {"the value", {{"score", "12"}}, "12"},
        {"a missing key empties it", {{"other", "1"}}, ""},
        {"back to a value", {{"score", "7"}}, "7"},
    };
    ShowOnly(Group("g", 0, 0, 1, {scored}));
    // The rows share one node and their order matters: the second has to clear the "12" left by
    // the first, and does so without going back to "fallback".
    for (const Case& c : cases) {
        Label()->SetVariables(c.variables);
        EXPECT_EQ(Label()->Mesh()->Text(), c.shown) << c.label;
    }
    ShowOnly(Group("g", 0, 0, 1, {Text("fixed")}));
    Label()->SetVariables({{"score", "3"}});
    EXPECT_EQ(Label()->Mesh()->Text(), "fixed") << "no variable named";
}

TEST_F(TextNodeTest, ColoursTintItsLayerAndKeepTheDescriptionsAlpha) {
    auto red = Text("x");
    red->r = 1;
    red->a = 0.5f;
    ShowOnly(Group("g", 0, 0, 1, {red}));
    // The tint multiplies the description's colour: red stays (1, 0, 0) and the alpha becomes 0.5
    // × 0.5 = 0.25.
    Label()->SetColor("bg", {1, 1, 1, 0.5f}, 1);
    EXPECT_EQ(Label()->Mesh()->GetColor(), (Host::Color{1, 0, 0, 0.25f}));
    Label()->SetColor("fg", {0, 0, 0, 1}, 1);
    EXPECT_EQ(Label()->Mesh()->GetColor(), (Host::Color{1, 0, 0, 0.25f})) << "another layer";
    Label()->SetColor("bg", {1, 1, 1, 1}, 0);
    // At saturation 0 pure red turns into its luminance, 0.299 × 1, in the red and green channels
    // alike.
    const float grey = 0.299f;
    EXPECT_NEAR(Label()->Mesh()->GetColor().r, grey, 1e-5f);
    EXPECT_NEAR(Label()->Mesh()->GetColor().g, grey, 1e-5f);
}

TEST_F(TextNodeTest, TapsHitTheShownTextOnly) {
    ShowOnly(Group("g", 16, 16, 1, {Text("WWWW", 16)}));
    Host::Bounds bounds;
    ASSERT_TRUE(Label()->GetBounds(bounds));
    // The points come from the measured bounds, so the test does not depend on the font's glyph
    // widths.
    const Host::Vector3 centre = bounds.Center();
    EXPECT_TRUE(Label()->HitTest({centre.x, centre.y}));
    EXPECT_FALSE(Label()->HitTest({bounds.max.x + 1, centre.y}));
    Label()->Show(false);
    EXPECT_FALSE(Label()->HitTest({centre.x, centre.y}));
}

class TextNodePixelTest : public TextNodeTest {
protected:
    TextNodePixelTest() : TextNodeTest(true, 64) {}
    // Columns of the screen where any pixel of the text shows.
    std::pair<int, int> InkColumns() {
        Render();
        // With no ink found the result is {size, -1}, so first > last, which the caller's
        // ASSERT_LE catches.
        int first = size, last = -1;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                if (Pixel(x, y).r > 0.3f) first = std::min(first, x), last = std::max(last, x);
        return {first, last};
    }
};

TEST_F(TextNodePixelTest, TheAnchorPutsTheGlyphsBesideTheOrigin) {
    struct Case {
        TextAlignment alignment;
        bool leftOfOrigin, rightOfOrigin;
    };
    for (const Case& c : {Case{TextAlignment::Left, false, true}, Case{TextAlignment::Right, true, false},
                          Case{TextAlignment::Center, true, true}}) {
        auto white = Text("HH", 100, c.alignment);
        // InkColumns looks at the red channel, and text is black by default, so without this
        // nothing would be counted.
        white->r = white->g = white->b = 1;
        ShowOnly(Group("g", 32, 32, 1, {white}));
        const auto [first, last] = InkColumns();
        ASSERT_LE(first, last) << "glyph pixels drawn";
        // The origin is at column 32. Ink has to pass 31 or 33 to count as lying on that side, so
        // a glyph edge that just touches the origin does not.
        EXPECT_EQ(first < 31, c.leftOfOrigin) << static_cast<int>(c.alignment) << " first " << first;
        EXPECT_EQ(last > 33, c.rightOfOrigin) << static_cast<int>(c.alignment) << " last " << last;
    }
}

}  // namespace
}  // namespace Quillane::Player
