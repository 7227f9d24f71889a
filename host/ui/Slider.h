#pragma once

#include "host/ui/Signal.h"
#include "host/ui/UiControl.h"

namespace Quillane::Host {

// A value between minValue and maxValue set by dragging across it; the child "Fill"
// covers the part up to the value. A scrollbar is a slider running top (1) to bottom (0).
class Slider : public UiControl {
public:
    enum class Direction : std::uint8_t { LeftToRight, BottomToTop };

    float minValue = 0;
    float maxValue = 1;
    Direction direction = Direction::LeftToRight;
    Signal<float> onValueChanged;

    float Value() const { return value_; }
    // Clamped; notify false sets it quietly.
    void SetValue(float value, bool notify = true);
    // 0..1 along the slider.
    float NormalizedValue() const;

    void OnPointerDown(Vector2 point) override { DragTo(point); }
    void OnPointerDrag(Vector2 point) override { DragTo(point); }

protected:
    void Awake() override { Show(); }

private:
    void DragTo(Vector2 point);
    void Show();

    float value_ = 0;
};

}  // namespace Quillane::Host
