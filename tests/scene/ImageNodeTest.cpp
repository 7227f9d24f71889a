/*
 * Checks image nodes through the state they leave on game objects and materials, since no pixels
 * exist here to compare. Most tests hand one description to ShowOnly, which loads and builds it as
 * object "o", then fetch the built node with ImageOf and read its renderer, materials, bounds or
 * tap result. The preload test calls the ImageNode component directly, and the last test goes
 * through the binary serializer and the scene data parser without building a scene. A new ShowOnly
 * builds another scene, so nodes and references fetched before it belong to the earlier one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/graphics/SpriteRenderer.h"
#include "resources/binary/BinarySerializer.h"
#include "scene/Scene2DDataLoader.h"
#include "scene/TransformNode.h"
#include "tests/resources/binary/BinaryTestSupport.h"
#include "tests/scene/ImageSceneFixture.h"

namespace Quillane::Player {
namespace {

using namespace Scene2DNodes;

// The image kind on the null device: what Create builds, colour and saturation, bounds,
// taps without read-back, and the stored form.
class ImageNodeTest : public Testing::ImageSceneFixture {
protected:
    // False asks the base fixture for the device without a GPU, so the tests here must not depend
    // on Render or Pixel.
    ImageNodeTest() : ImageSceneFixture(false) {}

    // The id must name an image that the last ShowOnly built. A fatal ASSERT cannot be used in a
    // function that returns a value, so a wrong id is reported by the message with the id in it.
    Host::GameObject& ObjectOf(const std::string& id) {
        ImageNodeInstance* image = ImageOf(id);
        EXPECT_NE(image, nullptr) << id;
        return *image->Object();
    }
    static const Host::Material& MaterialOf(const Host::GameObject& object) {
        return *object.GetComponent<Host::SpriteRenderer>()->GetMaterial();
    }
};

// The expected state of one material. An empty keyword means that no keyword is enabled, and the
// three integers are compared with _SrcBlend, _DstBlend and _BlendOp in that order.
struct Pass {
    std::string keyword;
    int src, dst, op;
};

// Without a pass the material must still hold the defaults. They are the same numbers that mode 0
// expects, 5, 10 and 0, so both kinds of row end in the same state by different routes through
// this check.
void ExpectPass(const Host::Material& material, const std::optional<Pass>& pass, const std::string& what) {
    if (!pass) {
        // The shader's defaults, untouched.
        EXPECT_TRUE(material.ShaderKeywords().empty()) << what;
        EXPECT_EQ(material.GetInt("_SrcBlend"), 5) << what;
        EXPECT_EQ(material.GetInt("_DstBlend"), 10) << what;
        EXPECT_EQ(material.GetInt("_BlendOp"), 0) << what;
        return;
    }
    // The whole keyword list is compared, so a stray extra keyword fails as surely as a missing
    // one.
    const std::vector<std::string> keywords =
        pass->keyword.empty() ? std::vector<std::string>{} : std::vector<std::string>{pass->keyword};
    EXPECT_EQ(material.ShaderKeywords(), keywords) << what;
    EXPECT_EQ(material.GetInt("_SrcBlend"), pass->src) << what;
    EXPECT_EQ(material.GetInt("_DstBlend"), pass->dst) << what;
    EXPECT_EQ(material.GetInt("_BlendOp"), pass->op) << what;
}

// Walks the modes by number. The first pass is checked on the image's own material, the second on
// the material of a child object that exists just for the modes that need two draws.
TEST_F(ImageNodeTest, EveryBlendModeSetsItsKeywordsCodesAndSecondPass) {
    struct Case {
        int mode;
        std::optional<Pass> first;
        std::optional<Pass> second;
    };
    // Read a row as mode, first pass, second pass. Mode 9 expects BLEND_OVERLAY with 2, 2, 0 on
    // the image and BLEND_OVERLAY2 with 2, 0, 0 on its child. Modes 14 and -1 expect no pass at
    // all: the defaults stay and no child is made.
    const Case cases[] = {
        {0, Pass{"", 5, 10, 0}, std::nullopt},
        {1, Pass{"BLEND_DARKEN", 1, 1, 3}, std::nullopt},
        {2, Pass{"BLEND_MULTIPLY", 2, 10, 0}, std::nullopt},
        {3, Pass{"BLEND_COLOR_BURN", 1, 6, 0}, std::nullopt},
        {4, Pass{"BLEND_LINEAR_BURN", 1, 1, 0}, std::nullopt},
        {5, Pass{"BLEND_LIGHTEN", 1, 1, 4}, std::nullopt},
        {6, Pass{"BLEND_MULTIPLY", 1, 6, 0}, std::nullopt},
        {7, Pass{"BLEND_COLOR_DODGE", 2, 0, 0}, std::nullopt},
        {8, Pass{"", 5, 1, 0}, std::nullopt},
        {9, Pass{"BLEND_OVERLAY", 2, 2, 0}, Pass{"BLEND_OVERLAY2", 2, 0, 0}},
        {10, Pass{"BLEND_SOFT_LIGHT", 2, 2, 0}, Pass{"BLEND_SOFT_LIGHT2", 2, 0, 0}},
        {11, Pass{"BLEND_HARD_LIGHT", 1, 1, 0}, Pass{"BLEND_HARD_LIGHT2", 2, 0, 0}},
        {12, Pass{"BLEND_VIVID_LIGHT", 2, 0, 0}, Pass{"BLEND_VIVID_LIGHT2", 1, 6, 0}},
        {13, Pass{"BLEND_LINEAR_LIGHT", 1, 1, 0}, Pass{"BLEND_LINEAR_LIGHT2", 1, 1, 2}},
        {14, std::nullopt, std::nullopt},
        {-1, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::string what = "mode " + std::to_string(c.mode);
        // The mode is cast from a plain integer so that the table can hold -1 as well. Every round
        // builds the image anew, so a child left from a two-pass mode cannot be counted in the
        // next one.
        ShowOnly(Image("pic", "", 2, 3, 4, 5, static_cast<BlendMode>(c.mode)));
        Host::GameObject& object = ObjectOf("pic");
        ExpectPass(MaterialOf(object), c.first, what);
        if (!c.second) {
            EXPECT_TRUE(object.Children().empty()) << what;
            EXPECT_EQ(ImageOf("pic")->GetMaterials().size(), 1u) << what;
            continue;
        }
        // Fatal on purpose: the next line indexes the first child.
        ASSERT_EQ(object.Children().size(), 1u) << what;
        const Host::GameObject& pass = *object.Children()[0];
        EXPECT_EQ(pass.Name(), "pic_add_blend") << what;
        EXPECT_EQ(pass.Layer(), object.Layer()) << what;
        // The second pass lies at the image's own origin and differs from it by 0.001 in depth, so
        // the two quads cover the same area without sharing a plane.
        EXPECT_EQ(pass.GetTransform().LocalPosition(), (Host::Vector3{0, 0, -0.001f})) << what;
        ExpectPass(MaterialOf(pass), c.second, what);
        const auto& materials = ImageOf("pic")->GetMaterials();
        ASSERT_EQ(materials.size(), 2u) << what;
        // Compares addresses, not values. The list must hold the very material that the child's
        // renderer draws with, or a colour set through the list would miss the second pass.
        EXPECT_EQ(materials[1].get(), &MaterialOf(pass)) << what;
    }
}

// Checks the placement of a loaded picture, then the two descriptions that must give no node: one
// without a layer and one whose file does not exist.
TEST_F(ImageNodeTest, CreatePlacesTheSpriteAndFailsWithoutLayerOrPicture) {
    Picture("pics/a.png", 4, 2, [](int, int) { return Texel{255, 0, 0, 255}; });
    ShowOnly(Image("pic", "pics/a.png", 6, 7, 12, 3, BlendMode::Normal, {0.5f, 0.25f, 1, 0.75f}));
    Host::GameObject& object = ObjectOf("pic");
    EXPECT_EQ(object.Name(), "pic");
    EXPECT_EQ(object.GetTransform().LocalPosition(), (Host::Vector3{6, 7, 0}));
    // One texel a unit, so the scale is the size over the picture's.
    EXPECT_EQ(object.GetTransform().LocalScale(), (Host::Vector3{3, 1.5f, 1}));
    const auto& renderer = *object.GetComponent<Host::SpriteRenderer>();
    const Host::Sprite& sprite = *renderer.GetSprite();
    // With the pivot in the lower left corner, the position (6, 7) is the picture's corner and not
    // its middle. The scale then stretches it up and to the right: 12 / 4 = 3 and 3 / 2 = 1.5.
    EXPECT_EQ(sprite.pivot, (Host::Vector2{0, 0}));
    EXPECT_EQ(sprite.pixelsPerUnit, 1);
    EXPECT_EQ(sprite.texture->Wrap(), Host::WrapMode::Clamp);
    // The renderer's colour carries the description's alpha of 0.75, while the material checked
    // below has alpha 1, so the alpha is not applied twice.
    EXPECT_EQ(renderer.GetColor(), (Host::Color{0.5f, 0.25f, 1, 0.75f}));
    // The shader takes rgb from the material (alpha from the vertex), so the material
    // starts with the picture's colour.
    EXPECT_EQ(MaterialOf(object).GetColor(), (Host::Color{0.5f, 0.25f, 1, 1}));
    EXPECT_EQ(ImageOf("pic")->GetLayers(), std::vector<std::string>{"bg"});

    // The Image helper fills in layer "bg" for every description, so the layer has to be cleared
    // by hand.
    auto noLayer = Image("nolayer", "", 0, 0, 1, 1);
    noLayer->layer.clear();
    ShowOnly(noLayer);
    EXPECT_EQ(ImageOf("nolayer"), nullptr);
    // No picture was stored under this name. ShowOnly still expects the load to finish, so a
    // missing file shows up as an absent node and not as a load that hangs.
    ShowOnly(Image("missing", "pics/none.png", 0, 0, 1, 1));
    EXPECT_EQ(ImageOf("missing"), nullptr);
}

TEST_F(ImageNodeTest, PreloadAsksForThePictureByPath) {
    ResourceSet set;
    // A component of its own lets the test call Preload directly and look at the resulting set
    // without loading anything.
    ImageNode& kind = host.CreateObject("kind").AddComponent<ImageNode>();
    kind.Preload(set, *Image("white", "", 0, 0, 1, 1));
    kind.Preload(set, *Image("pic", "pics/a.png", 0, 0, 1, 1));
    // A group is not an image description, so this call checks that a description of another kind
    // is tolerated.
    kind.Preload(set, *Group("g", 0, 0, 1, {}));
    EXPECT_TRUE(set.Contains(ResourceKey::Join("pics/a.png", {})));
    // The image without a path is drawn plain and must not request a resource with an empty name.
    EXPECT_FALSE(set.Contains(ResourceKey::Join("", {})));
}

// Overlay is used because it has two materials, so each loop below covers both passes. The calls
// build on one another: the keyword is off until the third call and must stay on after it.
TEST_F(ImageNodeTest, SetColorTintsTheMaterialsOfItsLayerAndSwitchesSaturationOnOnce) {
    ShowOnly(Image("pic", "", 0, 0, 4, 4, BlendMode::Overlay, {1, 0.5f, 0, 0.5f}));
    ImageNodeInstance& image = *ImageOf("pic");
    const auto& materials = image.GetMaterials();
    ASSERT_EQ(materials.size(), 2u);

    // The image is on "bg", so a call for "fg" must change neither the colour nor the keyword,
    // even with saturation 0.
    image.SetColor("fg", {0, 0, 0, 1}, 0);
    for (const auto& material : materials) {
        EXPECT_EQ(material->GetColor(), (Host::Color{1, 0.5f, 0, 1}));
        EXPECT_FALSE(material->IsKeywordEnabled("SATURATION"));
    }

    // A saturation within a small distance of 1 counts as full: 1.0005 leaves the keyword off, yet
    // the value itself is still written to the material.
    image.SetColor("bg", {0.5f, 1, 1, 0.25f}, 1.0005f);
    for (const auto& material : materials) {
        EXPECT_FALSE(material->IsKeywordEnabled("SATURATION"));
        EXPECT_EQ(material->GetFloat("_Saturation"), 1.0005f);
    }

    // Half saturation: halfway between the grey 0.5935 and the colour; alpha kept.
    image.SetColor("bg", {0.5f, 1, 2, 0.25f}, 0.5f);
    // The luma of the image's own colour (1, 0.5, 0), taken before the tint. Blue is 0, so its
    // weight drops out of the sum.
    const float grey = 0.299f + 0.587f * 0.5f;
    for (const auto& material : materials) {
        EXPECT_TRUE(material->IsKeywordEnabled("SATURATION"));
        const Host::Color c = material->GetColor();
        // Each channel is the tint times the blend of grey and own colour, in that order. Blue
        // shows it best: the own value 0 leaves half the grey, and the tint of 2 brings it back to
        // the full grey, so a tint above 1 is not clamped either.
        EXPECT_NEAR(c.r, 0.5f * (grey + 0.5f * (1 - grey)), 1e-6f);
        EXPECT_NEAR(c.g, 1 * (grey + 0.5f * (0.5f - grey)), 1e-6f);
        EXPECT_NEAR(c.b, 2 * (grey + 0.5f * (0 - grey)), 1e-6f);
        // The tint's alpha of 0.25 must not reach the material.
        EXPECT_EQ(c.a, 1);
        EXPECT_EQ(material->GetFloat("_Saturation"), 0.5f);
    }

    // Never switched off again.
    image.SetColor("bg", Host::Color::White(), 1);
    for (const auto& material : materials) EXPECT_TRUE(material->IsKeywordEnabled("SATURATION"));
}

// GetBounds returns whether the image is visible and fills its argument in either case, so a
// caller that ignores the result still gets the place of a hidden image.
TEST_F(ImageNodeTest, BoundsOfAHiddenImageAreWrittenButNotShown) {
    SceneObject* object = ShowOnly(Group("g", 10, 0, 1, {Image("pic", "", 2, 3, 4, 5)}));
    ImageNodeInstance& image = *ImageOf("pic");
    Host::Bounds bounds;
    EXPECT_TRUE(image.GetBounds(bounds));
    const Host::Bounds shown = bounds;
    // The layer's space is canvas units.
    const Host::Transform& layer = *image.Object()->GetTransform().Parent();
    // The image's parent is the layer, which stands below the group, so the group's shift of 10 is
    // gone here. The corners are the description's own: from (2, 3) to (2 + 4, 3 + 5) = (6, 8).
    const Host::Vector3 min = layer.InverseTransformPoint(shown.min);
    const Host::Vector3 max = layer.InverseTransformPoint(shown.max);
    EXPECT_NEAR(min.x, 2, 1e-4f);
    EXPECT_NEAR(min.y, 3, 1e-4f);
    EXPECT_NEAR(max.x, 6, 1e-4f);
    EXPECT_NEAR(max.y, 8, 1e-4f);

    image.Show(false);
    // Cleared first, so that the equal values below prove that the call wrote them and are not
    // left over from the first one.
    bounds = Host::Bounds{};
    EXPECT_FALSE(image.GetBounds(bounds));
    EXPECT_EQ(bounds.min, shown.min);
    EXPECT_EQ(bounds.max, shown.max);

    // A hidden object hides the image in the hierarchy too.
    image.Show(true);
    // The image's own flag is on again at this point, so the false result can come just from the
    // object above it.
    object->SetShown(false);
    EXPECT_FALSE(image.GetBounds(bounds));
}

// A plain image is hit by its rectangle alone, while a picture also needs alpha data that this
// device cannot give back.
TEST_F(ImageNodeTest, HitsWithoutReadBack) {
    Picture("pics/a.png", 2, 2, [](int, int) { return Texel{255, 255, 255, 255}; });
    ShowOnly(Group("g", 0, 0, 1, {Image("white", "", 2, 2, 4, 4), Image("pic", "pics/a.png", 10, 2, 4, 4)}));
    // Points in the layer's canvas units, to world.
    const Host::Transform& layer = *ImageOf("white")->Object()->GetTransform().Parent();
    const auto at = [&](float x, float y) {
        // HitTest takes a point in the plane, so the depth is dropped after the transform.
        const Host::Vector3 world = layer.TransformPoint({x, y, 0});
        return Host::Vector2{world.x, world.y};
    };
    EXPECT_TRUE(ImageOf("white")->HitTest(at(3, 3)));
    // The far corner, 2 + 4 = 6 on both axes, still counts as inside. The two misses below lie
    // half a unit beyond the right and left edges.
    EXPECT_TRUE(ImageOf("white")->HitTest(at(6, 6)));
    EXPECT_FALSE(ImageOf("white")->HitTest(at(6.5f, 3)));
    EXPECT_FALSE(ImageOf("white")->HitTest(at(1.5f, 3)));
    // The null device keeps no pixels, so a picture shows no alpha to tap.
    EXPECT_FALSE(ImageOf("pic")->HitTest(at(12, 3)));
}

// VividLight gives two passes with different keywords and codes, so a mix-up between the two
// materials would show.
TEST_F(ImageNodeTest, DestroyTakesBothPassesAndReplaceShaderKeepsKeywordsAndCodes) {
    ShowOnly(Image("pic", "", 0, 0, 4, 4, BlendMode::VividLight));
    ImageNodeInstance& image = *ImageOf("pic");
    // Saturation 0 turns on the SATURATION keyword, so the comparison covers a keyword set after
    // creation as well as those of the blend mode.
    image.SetColor("bg", Host::Color::White(), 0);
    // A copy of the list, not a reference: the shared pointers keep the old materials alive for
    // comparison once the image has let go of them.
    const std::vector<std::shared_ptr<Host::Material>> before = image.GetMaterials();
    image.ReplaceShader(graphics->Shaders().Find("Image"));
    const auto& after = image.GetMaterials();
    ASSERT_EQ(after.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        // New material objects are expected, so a material pointer kept from before the call no
        // longer belongs to the image.
        EXPECT_NE(after[i], before[i]);
        EXPECT_EQ(after[i]->ShaderKeywords(), before[i]->ShaderKeywords());
        for (const char* code : {"_SrcBlend", "_DstBlend", "_BlendOp"})
            EXPECT_EQ(after[i]->GetInt(code), before[i]->GetInt(code)) << code;
    }
    EXPECT_TRUE(after[1]->IsKeywordEnabled("BLEND_VIVID_LIGHT2"));

    // The handles must be taken before Destroy, because Object() is null afterwards and the child
    // could not be reached.
    Host::Handle<Host::GameObject> object(image.Object());
    Host::Handle<Host::GameObject> pass(image.Object()->Children()[0]);
    image.Destroy();
    EXPECT_EQ(image.Object(), nullptr);
    EXPECT_TRUE(image.GetMaterials().empty());
    // The objects are expected to be gone once a frame has run, so the handles are not read
    // straight after Destroy.
    Frame();
    EXPECT_FALSE(object);
    EXPECT_FALSE(pass);
}

// Both node kinds are stored by type name and field name. Fields left out of the tree must take
// the defaults of the C++ description.
TEST_F(ImageNodeTest, StoredImagesAndSequencesReadBack) {
    using TestSupport::Object;
    // The plus sign in a type name marks a nested type. The sequence holds a frame, which holds a
    // node description in turn, so the reader has to resolve types at three depths.
    const BinaryValue tree = Object(
        "Quillane.Player.Drama.Scene2DData",
        {{"width", 64},
         {"height", 32},
         {"descriptions",
          BinaryValue::List{
              Object("Quillane.Player.Scene2DNodes.ImageNode+Description", {{"id", "pic"},
                                                                            {"path", "a.png"},
                                                                            {"layer", "bg"},
                                                                            {"w", 8.0f},
                                                                            {"blendMode", 9},
                                                                            {"g", 0.5f}}),
              Object(
                  "Quillane.Player.Scene2DNodes.SequenceNode+Description",
                  {{"id", "seq"},
                   {"loop", false},
                   {"frames", BinaryValue::List{Object(
                                  "Quillane.Player.Scene2DNodes.SequenceNode+Frame",
                                  {{"node", Object("Quillane.Player.Scene2DNodes.TransformNode+Description",
                                                   {{"id", "f1"}})},
                                   {"delay", 0.25f}})}}}),
          }}});
    // The tree is turned into bytes first, so the parser sees real serialized input and not the
    // tree itself.
    const auto data = Scene2DDataLoader::ParseScene2DData(BinarySerializer::Serialize(tree).value());
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->descriptions.size(), 2u);
    // The cast succeeds only if the stored type name selected the matching C++ class.
    auto image = std::dynamic_pointer_cast<ImageNode::Description>(data->descriptions[0]);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->path, "a.png");
    EXPECT_EQ(image->w, 8);
    // The stored integer 9 becomes Overlay, so renumbering the enum would change the meaning of
    // stored scenes.
    EXPECT_EQ(image->blendMode, BlendMode::Overlay);
    EXPECT_EQ(image->g, 0.5f);
    // Red and alpha are not in the stored tree and come out as 1, so an image without colour
    // fields is white and opaque.
    EXPECT_EQ(image->r, 1);
    EXPECT_EQ(image->a, 1);
    auto sequence = std::dynamic_pointer_cast<SequenceNode::Description>(data->descriptions[1]);
    ASSERT_NE(sequence, nullptr);
    EXPECT_FALSE(sequence->loop);
    ASSERT_EQ(sequence->frames.size(), 1u);
    EXPECT_EQ(sequence->frames[0]->delay, 0.25f);
    ASSERT_NE(sequence->frames[0]->node, nullptr);
    EXPECT_EQ(sequence->frames[0]->node->id, "f1");
}

}  // namespace
}  // namespace Quillane::Player
