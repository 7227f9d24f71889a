#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Quillane::Testing {

// Skeleton character files made by the tests themselves.
//
// "hero" (DragonBones, 24 fps, 32 × 32 canvas units): bones root (16, 4), body on it,
// head 16 above body; slots body (red 8 × 16 centred 8 above body), hair (short_hair
// green 8 × 4 or long_hair 8 × 8, 4 above head, blue in its upper half and
// transparent in its lower half) and hat (8 × 4, 6 above head; left
// half yellow, right half magenta, stored turned a quarter clockwise in the atlas).
// Animations: idle (endless, 1 s: body turns 0 → 10° → 0) and wave (once, 0.5 s: head
// moves 0 → 12 along x).
class SkeletonFiles {
public:
    struct Files {
        std::string skeleton;
        std::string atlas;
        std::vector<std::uint8_t> picture;
    };

    static Files Hero();
    // A skin for hero: hat shows "cap" (cyan 8 × 4) from its own atlas "cap_tex.png".
    static Files HeroCap();
    // bones bones in a branching tree and slots slots, each showing one 4 × 4 region of
    // one page, with an endless animation turning every bone.
    static Files Crowd(int bones, int slots);

    // "girl" (Spine 3.8 JSON, 32 × 32 canvas units): bones root, torso at (16, 4), head 16
    // above; slots torso ("dress", red 8 × 16 centred 8 above the torso) and head ("face",
    // green 8 × 8 centred 4 above the head). Skins "default" and "red" (dress "dress_red",
    // blue). Animations idle (1 s: torso turns 0 → 10° → 0) and jump (0.5 s: torso rises
    // 0 → 8). atlas is the older atlas syntax after a blank first line on one 16 × 16 page
    // "girl.png"; picture is that page.
    static Files Girl();
    // The girl's skeleton with its skins as an object, as before 3.8.
    static std::string GirlSkinsAsObject();
    // The girl's atlas in the newer syntax, its page name on the very first line.
    static std::string GirlAtlasBounds();
};

}  // namespace Quillane::Testing
