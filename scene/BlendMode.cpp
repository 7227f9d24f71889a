/*
 * Supplies the table that links each blend mode's name to its number.
 */
#include "scene/BlendMode.h"

namespace Quillane::Player::Scene2DNodes {

// The pointer parameter is unnamed and never read: its type alone selects this overload among the
// enums that have a DescribeEnum.
const EnumInfo& DescribeEnum(BlendMode*) {
    // The numbers are written out a second time here, so this list and the enum must change
    // together: Screen, for example, is 6 in both. Since scene data stores the number, renumbering
    // would change the meaning of existing scenes, whereas a new mode can take the next free
    // value, 14.
    static const EnumInfo info("Quillane.Player.Scene2DNodes.BlendMode", {
                                                                             {"Normal", 0},
                                                                             {"Darken", 1},
                                                                             {"Multiply", 2},
                                                                             {"ColorBurn", 3},
                                                                             {"LinearBurn", 4},
                                                                             {"Lighten", 5},
                                                                             {"Screen", 6},
                                                                             {"ColorDodge", 7},
                                                                             {"LinearDodge", 8},
                                                                             {"Overlay", 9},
                                                                             {"SoftLight", 10},
                                                                             {"HardLight", 11},
                                                                             {"VividLight", 12},
                                                                             {"LinearLight", 13},
                                                                         });
    return info;
}

}  // namespace Quillane::Player::Scene2DNodes
