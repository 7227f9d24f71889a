/*
 * Builds small skeleton characters in memory: a skeleton text, an atlas text and an encoded PNG
 * page per character. The three parts are joined by names and rectangles alone: a slot's display
 * or attachment names an atlas region, and the region's rectangle must match the area the picture
 * function paints. Changing one part therefore means changing the others. DragonBones data is
 * composed with the small JSON helpers, while the Spine skeleton is one function shared by two
 * public methods.
 */
#include "tests/support/SkeletonFiles.h"

#include <array>
#include <functional>

#include <nlohmann/json.hpp>

#include "tests/support/PictureFiles.h"

namespace Quillane::Testing {
namespace {

using Json = nlohmann::json;
using Rgba = std::array<std::uint8_t, 4>;

// In these braced literals a list whose elements are all pairs starting with a string becomes a
// JSON object, and any other list becomes an array. An extra or missing brace level therefore
// changes the kind of node without a compile error.
Json Transform(float x, float y) {
    return {{"transform", {{"x", x}, {"y", y}}}};
}

Json Bone(const char* name, const char* parent, float x, float y) {
    Json bone = Transform(x, y);
    bone["name"] = name;
    // A null parent leaves the key out, which marks a root bone.
    if (parent) bone["parent"] = parent;
    return bone;
}

// The name must equal a SubTexture name in the atlas; x and y place the image's centre relative to
// the slot's bone.
Json Image(const char* name, float x, float y) {
    Json display = Transform(x, y);
    display["name"] = name;
    return display;
}

// Asks texel for each pixel, top row first, and packs four bytes per pixel. This fits the Png
// defaults of colour type 6 (RGBA) and 8 bits, which are left untouched.
std::vector<std::uint8_t> Picture(int width, int height, const std::function<Rgba(int, int)>& texel) {
    PictureFiles::Png png;
    png.width = static_cast<std::uint32_t>(width);
    png.height = static_cast<std::uint32_t>(height);
    for (int y = 0; y < height; ++y) {
        Bytes row;
        for (int x = 0; x < width; ++x) {
            const Rgba t = texel(x, y);
            row.insert(row.end(), t.begin(), t.end());
        }
        png.rows.push_back(std::move(row));
    }
    return PictureFiles::WritePng(png);
}

// Right and bottom edges are exclusive, so neighbouring regions do not overlap: with left 0 and w
// 8, x = 7 is inside and x = 8 is not.
bool In(int x, int y, int left, int top, int w, int h) {
    return x >= left && x < left + w && y >= top && y < top + h;
}

}  // namespace

// Key durations are in frames and add up to the animation's length: idle has 12 + 12 + 0 = 24
// frames, one second at 24 fps. The closing key of duration 0 just gives the end value. As y
// points down, "rotate": -10 is a turn of 10° counterclockwise on screen. The body image is 16
// high and centred at -8, so it stands exactly on its bone.
SkeletonFiles::Files SkeletonFiles::Hero() {
    // The files are y-down: "y": -8 is 8 units up.
    Json armature = {
        {"type", "Armature"},
        {"name", "hero"},
        {"frameRate", 24},
        {"bone", {Bone("root", nullptr, 16, -4), Bone("body", "root", 0, 0), Bone("head", "body", 0, -16)}},
        {"slot",
         {{{"name", "body"}, {"parent", "body"}},
          {{"name", "hair"}, {"parent", "head"}},
          {{"name", "hat"}, {"parent", "head"}}}},
        {"skin",
         {{{"name", "default"},
           {"slot",
            {{{"name", "body"}, {"display", {Image("body", 0, -8)}}},
             {{"name", "hair"}, {"display", {Image("short_hair", 0, -2), Image("long_hair", 0, -4)}}},
             {{"name", "hat"}, {"display", {Image("hat", 0, -6)}}}}}}}},
        {"animation",
         {{{"name", "idle"},
           {"playTimes", 0},
           {"duration", 24},
           {"bone",
            {{{"name", "body"},
              {"rotateFrame",
               {{{"duration", 12}, {"tweenEasing", 0}, {"rotate", 0}},
                {{"duration", 12}, {"tweenEasing", 0}, {"rotate", -10}},
                {{"duration", 0}, {"rotate", 0}}}}}}}},
          {{"name", "wave"},
           {"playTimes", 1},
           {"duration", 12},
           {"bone",
            {{{"name", "head"},
              {"translateFrame",
               {{{"duration", 12}, {"tweenEasing", 0}, {"x", 0}}, {{"duration", 0}, {"x", 12}}}}}}}}}},
    };
    const Json skeleton = {{"version", "5.5"}, {"name", "hero"}, {"frameRate", 24}, {"armature", {armature}}};
    // The hat's rectangle is given as stored, 4 wide and 8 high; with "rotated" set it is shown 8
    // wide and 4 high.
    const Json atlas = {
        {"name", "hero"},
        {"imagePath", "hero_tex.png"},
        {"width", 32},
        {"height", 32},
        {"SubTexture",
         {{{"name", "body"}, {"x", 0}, {"y", 0}, {"width", 8}, {"height", 16}},
          {{"name", "short_hair"}, {"x", 8}, {"y", 0}, {"width", 8}, {"height", 4}},
          {{"name", "long_hair"}, {"x", 8}, {"y", 4}, {"width", 8}, {"height", 8}},
          {{"name", "hat"}, {"x", 16}, {"y", 0}, {"width", 4}, {"height", 8}, {"rotated", true}}}}};
    Files files{skeleton.dump(), atlas.dump(), {}};
    files.picture = Picture(32, 32, [](int x, int y) -> Rgba {
        if (In(x, y, 0, 0, 8, 16)) return {255, 0, 0, 255};
        if (In(x, y, 8, 0, 8, 4)) return {0, 255, 0, 255};
        // Long hair: blue above, transparent below.
        if (In(x, y, 8, 4, 8, 4)) return {0, 0, 255, 255};
        // The hat turned a quarter clockwise: its left half is the stored top half.
        if (In(x, y, 16, 0, 4, 4)) return {255, 255, 0, 255};
        if (In(x, y, 16, 4, 4, 4)) return {255, 0, 255, 255};
        // Covers the lower half of the long hair as well as the unused rest of the page.
        return {0, 0, 0, 0};
    });
    return files;
}

// Slot "hat" and bone "head" carry the same names as in Hero, and the image has the same offset of
// -6, so the cap takes the hat's place. There is no animation here, and the atlas leaves out the
// page size.
SkeletonFiles::Files SkeletonFiles::HeroCap() {
    Json armature = {
        {"type", "Armature"},
        {"name", "cap"},
        {"bone", {Bone("root", nullptr, 0, 0), Bone("head", "root", 0, 0)}},
        {"slot", {{{"name", "hat"}, {"parent", "head"}}}},
        {"skin", {{{"name", "default"}, {"slot", {{{"name", "hat"}, {"display", {Image("cap", 0, -6)}}}}}}}}};
    const Json skeleton = {{"version", "5.5"}, {"name", "cap"}, {"armature", {armature}}};
    const Json atlas = {{"imagePath", "cap_tex.png"},
                        {"SubTexture", {{{"name", "cap"}, {"x", 0}, {"y", 0}, {"width", 8}, {"height", 4}}}}};
    Files files{skeleton.dump(), atlas.dump(), {}};
    files.picture = Picture(8, 4, [](int, int) -> Rgba { return {0, 255, 255, 255}; });
    return files;
}

// Slots are spread over the bones by i % bones, so bones must be at least 1 whenever slots is
// above 0.
SkeletonFiles::Files SkeletonFiles::Crowd(int bones, int slots) {
    // Explicit arrays, because a default Json would be written as null if nothing were added.
    Json boneList = Json::array();
    Json rotations = Json::array();
    for (int i = 0; i < bones; ++i) {
        const std::string name = "b" + std::to_string(i);
        // Bone i hangs under bone (i - 1) / 2, a binary tree: 1 and 2 under 0, 3 and 4 under 1. A
        // parent has the lower index, so it is listed before its children.
        const std::string parent = i == 0 ? std::string() : "b" + std::to_string((i - 1) / 2);
        Json bone = Transform(i == 0 ? 0.0f : 6.0f, i == 0 ? 0.0f : -4.0f);
        bone["name"] = name;
        if (!parent.empty()) bone["parent"] = parent;
        boneList.push_back(bone);
        // 15 + 15 + 0 frames make the 30 of "sway", one second at 30 fps. The way back from 20° to
        // 0 also carries a curve.
        rotations.push_back(
            {{"name", name},
             {"rotateFrame",
              {{{"duration", 15}, {"tweenEasing", 0}, {"rotate", 0}},
               {{"duration", 15}, {"curve", {0.25, 0, 0.75, 1}}, {"tweenEasing", 0}, {"rotate", 20}},
               {{"duration", 0}, {"rotate", 0}}}}});
    }
    Json slotList = Json::array();
    Json skinSlots = Json::array();
    Json regions = Json::array();
    for (int i = 0; i < slots; ++i) {
        const std::string name = "s" + std::to_string(i);
        slotList.push_back({{"name", name}, {"parent", "b" + std::to_string(i % bones)}});
        // The 16 regions are reused in turn, so slot 17 shows r1. The display has no transform and
        // sits right on its bone.
        skinSlots.push_back({{"name", name}, {"display", {{{"name", "r" + std::to_string(i % 16)}}}}});
    }
    // Lays the regions out as a 4 by 4 grid of 4-pixel cells: r6 lands at x = 8, y = 4. Together
    // they fill the 16 × 16 page.
    for (int i = 0; i < 16; ++i)
        regions.push_back({{"name", "r" + std::to_string(i)},
                           {"x", (i % 4) * 4},
                           {"y", (i / 4) * 4},
                           {"width", 4},
                           {"height", 4}});
    Json armature = {
        {"type", "Armature"},
        {"name", "crowd"},
        {"frameRate", 30},
        {"bone", boneList},
        {"slot", slotList},
        {"skin", {{{"name", "default"}, {"slot", skinSlots}}}},
        {"animation", {{{"name", "sway"}, {"playTimes", 0}, {"duration", 30}, {"bone", rotations}}}}};
    const Json skeleton = {{"version", "5.5"}, {"name", "crowd"}, {"armature", {armature}}};
    const Json atlas = {
        {"imagePath", "crowd_tex.png"}, {"width", 16}, {"height", 16}, {"SubTexture", regions}};
    Files files{skeleton.dump(), atlas.dump(), {}};
    files.picture = Picture(16, 16, [](int x, int y) -> Rgba {
        // The largest coordinate is 15, and 15 * 16 = 240 still fits a byte.
        return {static_cast<std::uint8_t>(x * 16), static_cast<std::uint8_t>(y * 16), 128, 255};
    });
    return files;
}

namespace {

// Unlike the DragonBones files, y points up here and key times are in seconds, so the head's "y":
// 16 lies above the torso.
Json GirlSkeleton() {
    const Json region = [] {
        Json skins = Json::array();
        skins.push_back({{"name", "default"},
                         {"attachments",
                          {{"torso", {{"dress", {{"y", 8}, {"width", 8}, {"height", 16}}}}},
                           {"head", {{"face", {{"y", 4}, {"width", 8}, {"height", 8}}}}}}}});
        // The attachment keeps the name "dress", which the slot asks for, and reaches another
        // region through "path". This skin has no face, so the head depends on the default skin.
        skins.push_back(
            {{"name", "red"},
             {"attachments",
              {{"torso", {{"dress", {{"path", "dress_red"}, {"y", 8}, {"width", 8}, {"height", 16}}}}}}}});
        return skins;
    }();
    return {{"skeleton", {{"spine", "3.8.99"}}},
            {"bones",
             {{{"name", "root"}},
              {{"name", "torso"}, {"parent", "root"}, {"x", 16}, {"y", 4}},
              {{"name", "head"}, {"parent", "torso"}, {"y", 16}}}},
            {"slots",
             {{{"name", "torso"}, {"bone", "torso"}, {"attachment", "dress"}},
              {{"name", "head"}, {"bone", "head"}, {"attachment", "face"}}}},
            {"skins", region},
            {"animations",
             {{"idle",
               {{"bones",
                 {{"torso",
                   {{"rotate",
                     {{{"time", 0}, {"angle", 0}},
                      {{"time", 0.5}, {"angle", 10}},
                      {{"time", 1}, {"angle", 0}}}}}}}}}},
              {"jump",
               {{"bones",
                 {{"torso", {{"translate", {{{"time", 0}, {"y", 0}}, {{"time", 0.5}, {"y", 8}}}}}}}}}}}}};
}

}  // namespace

SkeletonFiles::Files SkeletonFiles::Girl() {
    const std::string atlas =
        "\ngirl.png\nsize: 16,16\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n"
        "dress\n  rotate: false\n  xy: 0, 0\n  size: 8, 16\n  orig: 8, 16\n  offset: 0, 0\n  index: -1\n"
        "face\n  rotate: false\n  xy: 8, 0\n  size: 8, 8\n  orig: 8, 8\n  offset: 0, 0\n  index: -1\n"
        "dress_red\n  rotate: false\n  xy: 8, 8\n  size: 8, 8\n  orig: 8, 8\n  offset: 0, 0\n  index: -1\n";
    Files files{GirlSkeleton().dump(), atlas, {}};
    // Left half is the dress, upper right the face, lower right dress_red. These areas must agree
    // with the rectangles in the atlas text, and in GirlAtlasBounds too.
    files.picture = Picture(16, 16, [](int x, int y) -> Rgba {
        if (x < 8) return {255, 0, 0, 255};
        if (y < 8) return {0, 255, 0, 255};
        return {0, 0, 255, 255};
    });
    return files;
}

std::string SkeletonFiles::GirlSkinsAsObject() {
    Json skeleton = GirlSkeleton();
    Json skins = Json::object();
    // Turns each {"name": n, "attachments": a} entry into a member n with value a. The result is
    // built in a separate object because the loop is still reading the old array.
    for (const Json& skin : skeleton["skins"]) skins[skin["name"].get<std::string>()] = skin["attachments"];
    skeleton["skins"] = skins;
    return skeleton.dump();
}

// "bounds" joins the older xy and size into x, y, width, height, with the same rectangles as in
// Girl, so Girl's picture fits this atlas as well. "offsets" appears on the face alone.
std::string SkeletonFiles::GirlAtlasBounds() {
    return "girl.png\nsize: 16, 16\nfilter: Linear, Linear\n"
           "dress\n  bounds: 0, 0, 8, 16\n"
           "face\n  bounds: 8, 0, 8, 8\n  offsets: 0, 0, 8, 8\n"
           "dress_red\n  bounds: 8, 8, 8, 8\n";
}

}  // namespace Quillane::Testing
