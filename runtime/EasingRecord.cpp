/*
 * Pairs each easing curve's name with its number. The numbers are written out by hand and must
 * match the enum's implicit ones: Pop, the 23rd enumerator, is 22. A new curve needs a pair here
 * too.
 */
#include "runtime/EasingRecord.h"

namespace Quillane::Player {

const EnumInfo& DescribeEnum(Easing*) {
    static const EnumInfo info(
        "Quillane.Player.Easing",
        {
            {"Linear", 0},     {"QuadIn", 1},       {"QuadOut", 2},       {"QuadInOut", 3},
            {"CubicIn", 4},    {"CubicOut", 5},     {"CubicInOut", 6},    {"ExpoIn", 7},
            {"ExpoOut", 8},    {"ExpoInOut", 9},    {"BackIn", 10},       {"BackOut", 11},
            {"BackInOut", 12}, {"SineIn", 13},      {"SineOut", 14},      {"SineInOut", 15},
            {"ElasticIn", 16}, {"ElasticOut", 17},  {"ElasticInOut", 18}, {"BounceIn", 19},
            {"BounceOut", 20}, {"BounceInOut", 21}, {"Pop", 22},
        });
    return info;
}

}  // namespace Quillane::Player
