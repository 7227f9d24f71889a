#pragma once

#include "host/Component.h"
#include "ui/BoundComponent.h"

#include <functional>
#include <string>
#include <string_view>

namespace Quillane::Host {
class Slider;
}

namespace Quillane::Player::UI {

class DynamicVScrollText;

// The backlog window: the text read so far, without its style tags, in the list
// "Lines" with its scrollbar "Scrollbar" (1 top, 0 bottom) and the button "Close".
class BacklogUI : public BoundComponent {
public:
    DynamicVScrollText* _scrollView = nullptr;
    Host::Slider* _scrollbar = nullptr;
    std::function<void()> onClosed;

    // Showing scrolls to the bottom once the rows are laid out; hiding a shown window
    // runs onClosed (an already hidden one stays quiet, so it never resumes a story that
    // was paused for another reason).
    void Show(bool visible);
    void OnClose() { Show(false); }
    void SetContent(std::string_view text);

    // The text without the tags i, b, size... and color... (and their closes); other
    // tags and stray brackets stay.
    static std::string StripTags(std::string_view text);

protected:
    void Bind() override;

private:
    void ScrollNextFrame();
};

}  // namespace Quillane::Player::UI
