/*
 * Plays camera moves, follows, shakes and layer tints on a small scene and checks where they leave
 * the camera and its layers. Each test schedules commands on the fixture's timeline, runs it to a
 * chosen millisecond and reads the results. During a timed move the camera target keeps the old
 * placement while the camera node already moves; a follow updates both as it goes. Random draws
 * come from a scripted source, which makes shakes exact. Expected positions follow one formula per
 * axis: (1 - zoom) / 2 × canvas size - zoom × offset.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "scene/CameraCommands.h"
#include "tests/scene/SceneFixture.h"
#include "tests/support/ChapterBuilder.h"

namespace Quillane::Player {
namespace {

namespace Cmd = Commands::Scene2D;
using Testing::Make;

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Inf = std::numeric_limits<float>::infinity();

int Ms(float seconds) {
    return Timeline::ToMilliseconds(seconds);
}

// Plays back units in [0, 1] as draws and notes every range asked for.
class ScriptedRandom final : public UniformRandom {
public:
    float Range(float low, float high) override {
        asked.emplace_back(low, high);
        // The request is stored first, so asked.size() - 1 is the index of this draw, and units
        // repeat once used up: with {1, 0.25}, the first three draws take 1, 0.25 and 1. Without
        // units each draw is the middle of its range, which is 0 for a symmetric one.
        const float unit = units.empty() ? 0.5f : units[(asked.size() - 1) % units.size()];
        return low + (high - low) * unit;
    }

    std::vector<float> units;
    std::vector<std::pair<float, float>> asked;
};

std::shared_ptr<Cmd::MoveCameraXY> CameraXY(float start, float time, float x, float y, float scale) {
    auto move = Make<Cmd::MoveCameraXY>("camera", start);
    move->time = time;
    move->x = x;
    move->y = y;
    move->scale = scale;
    return move;
}

template <class C>
std::shared_ptr<C> CameraTo(float start, float time, std::string target, std::string anchor) {
    auto move = Make<C>("camera-to", start);
    move->time = time;
    move->targetID = std::move(target);
    move->anchor = std::move(anchor);
    return move;
}

std::shared_ptr<Cmd::AddObject> AddAt(std::string object, std::string description) {
    auto add = Make<Cmd::AddObject>("add-" + object, 0);
    add->objectID = std::move(object);
    add->descriptionID = std::move(description);
    return add;
}

std::shared_ptr<Cmd::MoveObjectXY> ObjectXY(std::string object, float time, float x, float y, float scale) {
    auto move = Make<Cmd::MoveObjectXY>("move-" + object, 0);
    move->objectID = std::move(object);
    move->time = time;
    move->x = x;
    move->y = y;
    move->scale = scale;
    return move;
}

// A 1000 x 600 canvas with the layers bg, mid and fg; "scenery" draws on all three, so
// each has its camera transform; "body" has a probe and an anchor "hand" at (10, 20) of
// scale 0.5 on fg.
class CameraCommandsTest : public Testing::SceneFixture {
protected:
    CameraCommandsTest() {
        Start(1000, 600, {"bg", "mid", "fg"},
              {Group("body", 0, 0, 1, {Probe("p", "fg"), Anchor("hand", "fg", 10, 20, 0.5f)}),
               Group("scenery", 0, 0, 1, {Probe("b", "bg"), Probe("m", "mid"), Probe("f", "fg")})});
        // The fixture keeps its own pointer, so a test can set units after the commands are
        // installed and read asked once they have run.
        random = std::make_shared<ScriptedRandom>();
        CameraCommands::Install(Scene(), random);
    }

    // Gives the three layers new descriptions with the given influences. The tests call it before
    // Schedule, ahead of the command that adds the scenery.
    void Influences(float bg, float mid, float fg) {
        Scene2D::LayerDescriptions layers;
        for (const auto& [name, influence] : {std::pair{"bg", bg}, {"mid", mid}, {"fg", fg}}) {
            auto layer = std::make_shared<LayerDescription>();
            layer->name = name;
            layer->influence = influence;
            layers.push_back(std::move(layer));
        }
        Scene2D::SetLayerDescriptions(std::move(layers));
    }
    CameraNode& Camera() { return *Scene().GetCameraNode(); }
    // Needs the layer's camera transform to exist already, so tests that use it add scenery, which
    // draws on all three layers.
    Host::Transform& LayerOf(const char* name) {
        Host::Transform* transform = Camera().GetLayerTransform(name);
        EXPECT_NE(transform, nullptr) << name;
        return *transform;
    }

    std::shared_ptr<ScriptedRandom> random;
};

TEST_F(CameraCommandsTest, InstantMovesPlaceTheCameraAroundTheViewCentre) {
    struct Case {
        Placement to;
        Host::Vector2 position;  // of the camera node
        float zoom;
    };
    // Zooming keeps the view centre, so zoom 2 alone shifts the node by (1 - 2) / 2 × 1000 = -500
    // and by -300. At zoom 0.5 the shift is 250 and 150, from which 0.5 × the offset (100, -50) is
    // taken.
    const Case cases[] = {
        {{0, 0, 1}, {0, 0}, 1},
        {{0, 0, 2}, {-500, -300}, 2},
        {{100, -50, 0.5f}, {250 - 50, 150 + 25}, 0.5f},
        // Nothing moves, and the target stays, for a zoom not above 0 or a value that is
        // not a number.
        {{5, 5, 0}, {0, 0}, 1},
        {{5, 5, -1}, {0, 0}, 1},
        {{1, 1, Inf}, {0, 0}, 1},
        {{NaN, 0, 1}, {0, 0}, 1},
        {{0, 0, NaN}, {0, 0}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.to.x) + " " + std::to_string(c.to.y) + " " +
                     std::to_string(c.to.scale));
        // Each case must begin with the camera at rest: the refused moves expect (0, 0) at zoom 1,
        // although the case before the first of them ends at zoom 0.5.
        timeline.Stop();
        Schedule({AddAt("s", "scenery"), CameraXY(0.1f, 0, c.to.x, c.to.y, c.to.scale)});
        PlayTo(Ms(0.1f));
        EXPECT_NEAR(Camera().GetPosition().x, c.position.x, 1e-3f);
        EXPECT_NEAR(Camera().GetPosition().y, c.position.y, 1e-3f);
        EXPECT_EQ(Camera().GetScale(), c.zoom);
        // Tells a refused move from one that was carried out by its expected result. The first row
        // counts as unmoved too, which changes nothing, since its own target scale is 1.
        const bool moved = c.zoom != 1 || c.position.x != 0;
        EXPECT_EQ(Scene().cameraTarget.scale, moved ? c.to.scale : 1.0f);
        // Every layer has influence 1: its camera transform is the camera's place.
        EXPECT_NEAR(LayerOf("fg").LocalPosition().x, c.position.x, 1e-3f);
        EXPECT_EQ(LayerOf("bg").LocalScale().x, c.zoom);
    }
}

TEST_F(CameraCommandsTest, TimedMovesZoomOnALogarithmicScaleAndEndOnTheTarget) {
    struct Case {
        Placement to;
        float zoom;  // halfway
        float k;     // how far the offset has gone halfway
    };
    // In the first and last rows the halfway zoom is the geometric mean, as in sqrt(1 × 4) = 2,
    // and k = (1 - 1 / zoom) / (1 - 1 / final zoom), as in (1 - 1/2) / (1 - 1/4) = 2/3. This makes
    // the position change in step with the zoom: in the first row x is 540 × (1 - zoom), so -540
    // halfway and -1620 at the end.
    const Case cases[] = {
        {{30, 0, 4}, 2.0f, 2.0f / 3},      // 1 to 4 passes 2, not 2.5
        {{0, 60, 1.005f}, 1.0025f, 0.5f},  // zooms this close: linear
        {{100, 0, 1}, 1.0f, 0.5f},
        {{40, 0, 0.25f}, 0.5f, 1.0f / 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to.scale);
        timeline.Stop();
        Schedule({AddAt("s", "scenery"), CameraXY(0, 1.0f, c.to.x, c.to.y, c.to.scale)});
        PlayTo(500);
        EXPECT_NEAR(Camera().GetScale(), c.zoom, 1e-5f);
        EXPECT_NEAR(Camera().GetPosition().x, (1 - c.zoom) / 2 * 1000 - c.zoom * c.to.x * c.k, 1e-2f);
        EXPECT_NEAR(Camera().GetPosition().y, (1 - c.zoom) / 2 * 600 - c.zoom * c.to.y * c.k, 1e-2f);
        EXPECT_EQ(Scene().cameraTarget.scale, 1.0f) << "the target holds until the end";
        // Playback stops at the state's end, where the last step's t is 0.999.
        PlayTo(2000);
        EXPECT_EQ(Scene().cameraTarget.x, c.to.x);
        EXPECT_EQ(Scene().cameraTarget.scale, c.to.scale);
        EXPECT_NEAR(Camera().GetScale(), c.to.scale, 1e-6f);
        EXPECT_NEAR(Camera().GetPosition().x, (1 - c.to.scale) / 2 * 1000 - c.to.scale * c.to.x, 1e-3f);
    }
}

TEST_F(CameraCommandsTest, EachLayerMovesAsFarAsItsInfluence) {
    Influences(0, 0.5f, 1.5f);
    Schedule({AddAt("s", "scenery"), CameraXY(0, 0, 100, 0, 2)});
    PlayTo(0);
    // (1 - 2) / 2 × 1000 - 2 × 100 = -700 on x, and -300 on y; each row below expects that times
    // the layer's influence.
    ASSERT_EQ(Camera().GetPosition().x, -700.0f);
    struct Row {
        const char* layer;
        Host::Vector2 position;
        float scale;
    };
    const Row rows[] = {
        {"bg", {0, 0}, 1},            // influence 0 stays still and unzoomed
        {"mid", {-350, -150}, 1.5f},  // half as far, zoom 1 + (2 - 1) / 2
        {"fg", {-1050, -450}, 2},     // moves further; the zoom's influence stops at 1
    };
    for (const Row& row : rows) {
        EXPECT_NEAR(LayerOf(row.layer).LocalPosition().x, row.position.x, 1e-3f) << row.layer;
        EXPECT_NEAR(LayerOf(row.layer).LocalPosition().y, row.position.y, 1e-3f) << row.layer;
        EXPECT_EQ(LayerOf(row.layer).LocalScale().x, row.scale) << row.layer;
        EXPECT_EQ(LayerOf(row.layer).LocalScale().y, row.scale) << row.layer;
    }
    Camera().SetInfluence("nowhere", 0.25f);
    EXPECT_EQ(Camera().GetInfluence("nowhere"), 1.0f) << "no such layer, no entry";
    EXPECT_EQ(Camera().GetLayerTransform("nowhere"), nullptr);
}

TEST_F(CameraCommandsTest, MovesToAnObjectCentreItsAnchorWhateverTheZoom) {
    struct Case {
        std::shared_ptr<Cmd::MoveCamera> move;
        // An anchor adds its offset at the object's scale and multiplies the zoom by its own: x =
        // 600 + 2 × 10 = 620 and zoom 2 × 0.5 = 1. The target holds the distance from the view
        // centre, here (120, 140).
        Placement expected;
    };
    // The target stands at (600, 400) at scale 2; the view centre is (500, 300).
    const Case cases[] = {
        {CameraTo<Cmd::MoveCameraID>(0.1f, 0, "t", "hand"), {620 - 500, 440 - 300, 2 * 0.5f}},
        {CameraTo<Cmd::MoveCameraIDS>(0.1f, 0, "t", "hand"), {620 - 500, 440 - 300, 2 * 0.5f}},
        {CameraTo<Cmd::MoveCameraID>(0.1f, 0, "t", "p"), {100, 100, 2}},
        {CameraTo<Cmd::MoveCameraID>(0.1f, 0, "ghost", "hand"), {0, 0, 1}},
    };
    std::static_pointer_cast<Cmd::MoveCameraIDS>(cases[1].move)->scale = 3;  // not read
    // In the third row p is a probe and no anchor, so the object's own place and scale count. In
    // the last row no object is called ghost, and the camera goes to (0, 0) at zoom 1 instead of
    // keeping the placement set at the start.
    for (const Case& c : cases) {
        // Reading anchor this way relies on MoveCameraIDS deriving from MoveCameraID, as the rows
        // hold both.
        SCOPED_TRACE(std::static_pointer_cast<Cmd::MoveCameraID>(c.move)->anchor);
        timeline.Stop();
        // Zoomed in first: the anchor's size is measured against the layer's.
        Schedule({AddAt("t", "body"), ObjectXY("t", 0, 600, 400, 2), CameraXY(0, 0, -50, 20, 2), c.move});
        PlayTo(Ms(0.1f));
        EXPECT_NEAR(Scene().cameraTarget.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(Scene().cameraTarget.y, c.expected.y, 1e-3f);
        EXPECT_NEAR(Scene().cameraTarget.scale, c.expected.scale, 1e-5f);
        const float z = c.expected.scale;
        EXPECT_NEAR(Camera().GetPosition().x, (1 - z) / 2 * 1000 - c.expected.x * z, 1e-2f);
    }
}

TEST_F(CameraCommandsTest, AFollowingCameraSeesTheObjectAfterTheFramesMoves) {
    auto follow = Make<Cmd::CameraFollow>("follow", 0);
    follow->targetID = "t";
    follow->anchor = "hand";
    follow->time = 1.0f;
    // The follow comes first in the list; its priority still puts it after the move.
    Schedule({AddAt("t", "body"), follow, ObjectXY("t", 1.0f, 100, 0, 1)});
    for (const int at : {250, 500}) {
        PlayTo(at);
        // The object covers a tenth of a unit per millisecond and the anchor adds 10: at 250 ms x
        // = 35, so the target is -465 and the node stands at 250 + 465 × 0.5 = 482.5.
        const float x = 100 * 0.001f * static_cast<float>(at) + 10;
        EXPECT_NEAR(Scene().cameraTarget.x, x - 500, 1e-3f) << at;
        EXPECT_NEAR(Scene().cameraTarget.y, 20 - 300, 1e-3f) << at;
        EXPECT_NEAR(Scene().cameraTarget.scale, 0.5f, 1e-6f);
        EXPECT_NEAR(Camera().GetPosition().x, 250 - (x - 500) * 0.5f, 1e-2f) << at;
    }
}

TEST_F(CameraCommandsTest, AShakeOffsetsTheNamedLayersFadingOutAndComesLast) {
    Influences(1, 1, 0.5f);
    // Draws alternate between x and y, so x gets the top of its range, 10, and y gets -4 + 8 ×
    // 0.25 = -2.
    random->units = {1.0f, 0.25f};
    auto shake = Make<Cmd::ShakeCamera>("shake", 0);
    shake->layers = {"fg", "nowhere"};
    shake->amountX = 10;
    shake->amountY = -4;  // the range is the same either way
    shake->time = 1.0f;
    // A camera placement during the shake does not undo it.
    Schedule({AddAt("s", "scenery"), shake, CameraXY(0.5f, 0, 0, 0, 1), CameraXY(1.5f, 0, 0, 0, 1)});
    PlayTo(250);
    // Drawn anew at every step (the timeline runs a priority lerp twice a frame).
    ASSERT_GE(random->asked.size(), 2u);
    // An odd count would shift the pairing, and x would then be given the unit meant for y.
    ASSERT_EQ(random->asked.size() % 2, 0u);
    for (std::size_t i = 0; i < random->asked.size(); i += 2) {
        EXPECT_EQ(random->asked[i], (std::pair{-10.0f, 10.0f}));
        EXPECT_EQ(random->asked[i + 1], (std::pair{-4.0f, 4.0f}));
    }
    // (1 - t) × draw × influence: 0.75 × 10 × 0.5 and 0.75 × -2 × 0.5.
    EXPECT_NEAR(LayerOf("fg").LocalPosition().x, 3.75f, 1e-5f);
    EXPECT_NEAR(LayerOf("fg").LocalPosition().y, -0.75f, 1e-5f);
    EXPECT_EQ(LayerOf("bg").LocalPosition().x, 0.0f) << "a layer not named stays";

    PlayTo(Ms(0.5f));
    // The placement due at this same moment leaves the shake's offset standing. The last step is
    // at t = 0.499, which leaves 0.501 × 10 × 0.5 = 2.505.
    EXPECT_NEAR(LayerOf("fg").LocalPosition().x, (1 - 0.499f) * 10 * 0.5f, 1e-4f);
    PlayTo(Ms(1.5f));
    EXPECT_EQ(LayerOf("fg").LocalPosition().x, 0.0f) << "the next placement after the shake undoes it";
    EXPECT_EQ(LayerOf("fg").LocalPosition().y, 0.0f);
}

TEST_F(CameraCommandsTest, AShakeOfAnAmountThatIsNotANumberDrawsNothingForIt) {
    auto shake = Make<Cmd::ShakeCamera>("shake", 0);
    shake->layers = {"fg"};
    shake->amountX = NaN;
    shake->amountY = Inf;
    shake->time = 1.0f;
    auto steady = Make<Cmd::ShakeCamera>("steady", 0);
    steady->layers = {"bg"};
    // An amount of 0 asks for no draw either: the ranges noted below must be those of amountY = 3
    // alone.
    steady->amountX = 0;
    steady->amountY = 3;
    steady->time = 1.0f;
    random->units = {1.0f};
    Schedule({AddAt("s", "scenery"), shake, steady});
    PlayTo(500);
    ASSERT_FALSE(random->asked.empty());
    for (const auto& range : random->asked) EXPECT_EQ(range, (std::pair{-3.0f, 3.0f}));
    // z is compared with itself, so only x and y are required to be 0.
    EXPECT_EQ(LayerOf("fg").LocalPosition(), (Host::Vector3{0, 0, LayerOf("fg").LocalPosition().z}));
    EXPECT_NEAR(LayerOf("bg").LocalPosition().y, 0.5f * 3, 1e-5f);
}

TEST_F(CameraCommandsTest, LayerTintsReachTheNamedLayersObjects) {
    auto tint = Make<Cmd::CameraColor>("tint", 0.1f);
    tint->layers = {"fg", "nowhere"};
    // Green and the time are left unset: at 0.1 s the test expects green 1 and the base equal to
    // the shown colour, so this tint takes full effect at once.
    tint->r = 0.5f;
    tint->b = 0.25f;
    tint->saturation = 0;
    auto dusk = Make<Cmd::CameraColor>("dusk", 1.0f);
    dusk->layers = {"bg"};
    dusk->r = dusk->g = dusk->b = 0;
    dusk->saturation = 0.5f;
    dusk->time = 2.0f;
    auto object = Make<Cmd::SetObjectColor>("half", 0);
    object->objectID = "s";
    object->r = object->g = object->b = 0.5f;
    object->saturation = 0.5f;
    Schedule({AddAt("s", "scenery"), object, tint, dusk});

    PlayTo(Ms(0.1f));
    SceneLayer* fg = Scene().FindLayer("fg");
    SceneLayer* bg = Scene().FindLayer("bg");
    EXPECT_EQ(fg->GetTint().Colour(), (Host::Color{0.5f, 1, 0.25f, 1}));
    EXPECT_EQ(fg->GetTint().BaseColour(), fg->GetTint().Colour());
    EXPECT_EQ(fg->GetTint().BaseSaturation(), 0.0f);
    EXPECT_EQ(bg->GetTint().Colour(), Host::Color::White());
    EXPECT_EQ(log.colours["f"], (Host::Color{0.25f, 0.5f, 0.125f, 1})) << "layer tint × object colour";
    EXPECT_EQ(log.saturations["f"], 0.0f);
    EXPECT_EQ(log.colours["b"], (Host::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(log.saturations["b"], 0.5f);

    // Halfway through the two seconds of dusk, colour has gone from 1 to 0.5 and saturation from 1
    // to 0.75. The object's own 0.5 multiplies in, which gives the logged red of 0.25.
    PlayTo(Ms(1.0f) + 1000);
    EXPECT_NEAR(bg->GetTint().Colour().r, 0.5f, 1e-5f);
    EXPECT_EQ(bg->GetTint().Colour().a, 1.0f);
    EXPECT_NEAR(bg->GetTint().Saturation(), 0.75f, 1e-5f);
    EXPECT_EQ(bg->GetTint().BaseColour(), Host::Color::White()) << "the base holds until the end";
    EXPECT_NEAR(log.colours["b"].r, 0.25f, 1e-5f);
    PlayTo(Ms(3.0f) + 100);
    EXPECT_EQ(bg->GetTint().Colour(), (Host::Color{0, 0, 0, 1}));
    EXPECT_EQ(bg->GetTint().BaseColour(), (Host::Color{0, 0, 0, 1}));
    EXPECT_EQ(bg->GetTint().BaseSaturation(), 0.5f);
    EXPECT_EQ(fg->GetTint().Colour(), (Host::Color{0.5f, 1, 0.25f, 1}))
        << "a tint of another layer leaves fg";
}

}  // namespace
}  // namespace Quillane::Player
