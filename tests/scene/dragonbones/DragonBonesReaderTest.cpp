/*
 * Checks how skeleton and atlas JSON become runtime data: the turn from the file's y-down space to
 * y-up, the refusal of broken references, and the unpacking of weighted meshes and trimmed
 * regions. Tests start from a freshly parsed hero, or a small document of their own, change the
 * part in question and read it. Refusals show as an empty result plus a captured log line, so the
 * log is captured before the reader runs.
 */
#include <gtest/gtest.h>

#include <functional>

#include "scene/dragonbones/DragonBonesReader.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SkeletonFiles.h"

namespace Quillane::Testing {
namespace {

using Json = nlohmann::json;
using Player::DragonBones::DragonBonesReader;

Json Hero() {
    return Json::parse(SkeletonFiles::Hero().skeleton);
}

// The head's y of 16 is its local height above its parent, not its place in the armature. A
// playTimes of 0 means the animation loops without end.
TEST(DragonBonesReader, ReadsTheHeroIntoYUpSpace) {
    const auto file = DragonBonesReader::ReadSkeleton(Hero(), "hero");
    ASSERT_TRUE(file);
    ASSERT_EQ(file->armatures.size(), 1u);
    const auto& data = *file->armatures[0];
    EXPECT_EQ(data.bones[2].y, 16);
    ASSERT_TRUE(data.FindAnimation("idle"));
    EXPECT_EQ(data.FindAnimation("idle")->playTimes, 0);
    EXPECT_FLOAT_EQ(data.FindAnimation("wave")->duration, 0.5f);
    // Clockwise -10° in the file is +10° counter-clockwise here.
    EXPECT_EQ(data.FindAnimation("idle")->bones[0].keys[1].values[0], 10);
}

// Each row spoils its own copy of the hero in one place. Bones must be listed after their parents,
// and names used by slots, skins and animations must exist. The first mesh has three vertices, so
// indices run from 0 to 2 and 3 is refused. The second gives weights for its first vertex alone:
// one bone, number 0, at weight 1.
TEST(DragonBonesReader, RefusesBrokenReferencesWithOneLine) {
    struct Row {
        const char* what;
        std::function<void(Json&)> spoil;
    } rows[] = {
        {"parent missing", [](Json& a) { a["bone"][2]["parent"] = "neck"; }},
        {"parent after child", [](Json& a) { std::swap(a["bone"][1], a["bone"][2]); }},
        {"slot on a missing bone", [](Json& a) { a["slot"][0]["parent"] = "tail"; }},
        {"skin on a missing slot", [](Json& a) { a["skin"][0]["slot"][0]["name"] = "cape"; }},
        {"animation of a missing bone", [](Json& a) { a["animation"][0]["bone"][0]["name"] = "tail"; }},
        {"mesh index past its vertices",
         [](Json& a) {
             a["skin"][0]["slot"][0]["display"][0] = {{"type", "mesh"},
                                                      {"name", "body"},
                                                      {"vertices", {0, 0, 1, 0, 0, 1}},
                                                      {"uvs", {0, 0, 1, 0, 0, 1}},
                                                      {"triangles", {0, 1, 3}}};
         }},
        {"mesh weights short",
         [](Json& a) {
             a["skin"][0]["slot"][0]["display"][0] = {{"type", "mesh"},
                                                      {"name", "body"},
                                                      {"vertices", {0, 0, 1, 0, 0, 1}},
                                                      {"uvs", {0, 0, 1, 0, 0, 1}},
                                                      {"triangles", {0, 1, 2}},
                                                      {"weights", {1, 0, 1}},
                                                      {"bonePose", {0, 1, 0, 0, 1, 0, 0}}};
         }},
    };
    for (const Row& row : rows) {
        Json document = Hero();
        row.spoil(document["armature"][0]);
        LogCapture log;
        EXPECT_FALSE(DragonBonesReader::ReadSkeleton(document, "hero")) << row.what;
        // One warning per refused file: a broken reference must neither pass silently nor set off
        // a string of follow-up messages.
        EXPECT_EQ(log.Texts(Host::LogLevel::Warning).size(), 1u) << row.what;
    }
}

// Constraints, mesh deformation and nested armatures are read past, not refused. The four
// additions here share a single Info line, and the skeleton still loads.
TEST(DragonBonesReader, ReadsPastWhatItDoesNotDrawLoggingOnce) {
    Json document = Hero();
    auto& armature = document["armature"][0];
    armature["ik"] = Json::array({Json::object()});
    armature["animation"][0]["ffd"] = Json::array();
    armature["animation"][1]["ffd"] = Json::array();
    armature["skin"][0]["slot"][2]["display"].push_back({{"type", "armature"}, {"name", "sword"}});
    LogCapture log;
    EXPECT_TRUE(DragonBonesReader::ReadSkeleton(document, "hero"));
    EXPECT_EQ(log.Texts(Host::LogLevel::Info).size(), 1u);
}

// Weights are a run per vertex: a bone count, then that many pairs of bone index and weight. Here
// 2, 0, 0.5, 2, 0.5 is the first vertex on bones 0 and 2, then 1, 2, 1 puts the second on bone 2,
// and 1, 0, 1 the third on bone 0. Each bonePose entry is a bone index followed by six matrix
// numbers, the last two being its position.
TEST(DragonBonesReader, WeightedMeshVertexLandsBetweenItsBones) {
    Json document = Hero();
    // The first vertex weighs half on root (at 16, -4 in the file) and half on head (at
    // 16, -20); the bind poses are the bones' setup places.
    document["armature"][0]["skin"][0]["slot"][0]["display"][0] = {
        {"type", "mesh"},
        {"name", "body"},
        {"vertices", {18, -4, 18, -20, 17, -4}},
        {"uvs", {0, 0, 1, 0, 0, 1}},
        {"triangles", {0, 1, 2}},
        {"weights", {2, 0, 0.5, 2, 0.5, 1, 2, 1, 1, 0, 1}},
        {"bonePose", {0, 1, 0, 0, 1, 16, -4, 2, 1, 0, 0, 1, 16, -20}}};
    const auto file = DragonBonesReader::ReadSkeleton(document, "hero");
    ASSERT_TRUE(file);
    const auto& mesh = file->armatures[0]->skins[0].slots[0].displays[0];
    ASSERT_EQ(mesh.weightCounts, (std::vector<int>{2, 1, 1}));
    // The first vertex is 2 right of the root, and 2 right of and 16 below the head.
    EXPECT_FLOAT_EQ(mesh.weights[0].x, 2);
    // The stored places are relative to each bone and y-up: the vertex at (18, -4) lies 16 below
    // the head at (16, -20), so its y there is -16.
    EXPECT_FLOAT_EQ(mesh.weights[0].y, 0);
    EXPECT_FLOAT_EQ(mesh.weights[1].x, 2);
    EXPECT_FLOAT_EQ(mesh.weights[1].y, -16);
}

TEST(DragonBonesReader, AtlasRegionsWithTrimAndRotation) {
    const Json document = {
        {"imagePath", "a.png"},
        {"SubTexture",
         {{{"name", "r"}, {"x", 1}, {"y", 2}, {"width", 4}, {"height", 6}},
          {{"name", "t"},
           {"x", 0},
           {"y", 0},
           {"width", 4},
           {"height", 2},
           {"frameX", -1},
           {"frameY", -3},
           {"frameWidth", 8},
           {"frameHeight", 8}},
          {{"name", "q"}, {"x", 0}, {"y", 0}, {"width", 2}, {"height", 4}, {"rotated", true}}}}};
    const auto atlas = DragonBonesReader::ReadAtlas(document);
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->pages[0].name, "a.png");
    // A document without a size gives 0 here instead of failing; the width is filled in from the
    // picture when materials are made.
    EXPECT_EQ(atlas->pages[0].width, 0);
    const auto* t = atlas->Find("t");
    // Kept 4 × 2 starting 1 from the left and 3 from the top of 8 × 8: 3 from the bottom.
    EXPECT_EQ(t->offsetX, 1);
    EXPECT_EQ(t->offsetY, 3);
    // A rotated region lies on its side in the picture, so its stored height of 4 is the original
    // width.
    EXPECT_EQ(atlas->Find("q")->originalWidth, 4);
    EXPECT_FALSE(DragonBonesReader::ReadAtlas(Json::array()));
}

}  // namespace
}  // namespace Quillane::Testing
