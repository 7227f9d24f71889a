/*
 * Accepts a pointer within the half-open ranges [0, width) and [0, height): at width 1080, 1079.5
 * is inside and 1080 outside.
 */
#include "runtime/CursorWithinScreen.h"

namespace Quillane::Player {

bool CursorWithinScreen(const Host::Input& input) {
    const float x = input.PointerX();
    const float y = input.PointerY();
    const auto width = static_cast<float>(input.ScreenWidth());
    const auto height = static_cast<float>(input.ScreenHeight());
    return x >= 0.0f && x < width && y >= 0.0f && y < height;
}

}  // namespace Quillane::Player
