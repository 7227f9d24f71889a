#include "host/ui/Slider.h"

#include "host/GameObject.h"
#include "host/ui/UiRect.h"

#include <algorithm>

namespace Quillane::Host {

void Slider::SetValue(float value, bool notify) {
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    const float clamped = std::clamp(value, low, high);
    if (clamped == value_) return;
    value_ = clamped;
    Show();
    if (notify) onValueChanged.Emit(value_);
}

float Slider::NormalizedValue() const {
    return maxValue == minValue ? 0 : (value_ - minValue) / (maxValue - minValue);
}

void Slider::DragTo(Vector2 point) {
    if (!interactable) return;
    const UiRect* rect = Object().GetComponent<UiRect>();
    if (!rect) return;
    const Rect& b = rect->Bounds();
    const float t = direction == Direction::LeftToRight
                        ? (b.Width() > 0 ? (point.x - b.x0) / b.Width() : 0)
                        : (b.Height() > 0 ? (point.y - b.y0) / b.Height() : 0);
    SetValue(minValue + std::clamp(t, 0.0f, 1.0f) * (maxValue - minValue));
}

void Slider::Show() {
    for (GameObject* child : Object().Children()) {
        if (child->Name() != "Fill") continue;
        if (UiRect* fill = child->GetComponent<UiRect>()) {
            fill->anchorMin = {0, 0};
            fill->anchorMax = direction == Direction::LeftToRight ? Vector2{NormalizedValue(), 1}
                                                                  : Vector2{1, NormalizedValue()};
        }
    }
}

}  // namespace Quillane::Host
