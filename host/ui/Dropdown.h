#pragma once

#include "host/ui/Signal.h"
#include "host/ui/UiControl.h"

#include <string>
#include <vector>

namespace Quillane::Host {

// A choice among options; the child "Label" shows the chosen one. A click moves to the
// next option (after the last, back to the first). -1 is no choice.
class Dropdown : public UiControl {
public:
    Signal<int> onValueChanged;

    void SetOptions(std::vector<std::string> options);
    const std::vector<std::string>& Options() const { return options_; }
    int SelectedIndex() const { return selected_; }
    // Out of range reads as -1; notify false sets it quietly.
    void SetSelectedIndex(int index, bool notify = true);

    void OnPointerUp(Vector2, bool inside) override;

private:
    void Show();

    std::vector<std::string> options_;
    int selected_ = -1;
};

}  // namespace Quillane::Host
