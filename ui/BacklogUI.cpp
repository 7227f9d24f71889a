#include "ui/BacklogUI.h"

#include "host/AsciiText.h"
#include "host/GameObject.h"
#include "host/Step.h"
#include "host/ui/Button.h"
#include "host/ui/Slider.h"
#include "host/ui/UiTemplate.h"
#include "ui/DynamicVScrollText.h"
#include "ui/UiTemplates.h"

namespace Quillane::Player::UI {

void BacklogUI::Bind() {
    if (Host::GameObject* lines = Host::UiTemplate::Find(Object(), "Lines")) {
        _scrollView = &lines->AddComponent<DynamicVScrollText>();
        auto row = UiTemplates::Get("BacklogRow");
        _scrollView->SetRowTemplate(row, 40);
        if (Host::GameObject* sample = row ? &row->Instantiate(nullptr) : nullptr) {
            // The item size is the row template's height.
            if (auto* rect = sample->GetComponent<Host::UiRect>())
                _scrollView->SetRowTemplate(row, rect->SizeDelta().y);
            sample->Destroy();
        }
    }
    if (Host::GameObject* bar = Host::UiTemplate::Find(Object(), "Scrollbar"))
        _scrollbar = bar->GetComponent<Host::Slider>();
    if (_scrollView) _scrollView->SetScrollbar(_scrollbar);
    if (Host::GameObject* close = Host::UiTemplate::Find(Object(), "Close"))
        if (auto* button = close->GetComponent<Host::Button>())
            button->onClick.Replace([this] { OnClose(); });
}

void BacklogUI::Show(bool visible) {
    const bool wasShown = Object().ActiveSelf();
    Object().SetActive(visible);
    if (visible) {
        ScrollNextFrame();
    } else if (wasShown && onClosed) {
        onClosed();
    }
}

void BacklogUI::SetContent(std::string_view text) {
    if (_scrollView) _scrollView->Load(StripTags(text));
    ScrollNextFrame();
}

void BacklogUI::ScrollNextFrame() {
    if (!_scrollbar || !Object().ActiveInHierarchy()) return;
    _scrollbar->SetValue(1, false);
    StartStep([](Host::Handle<Host::Slider> bar) -> Host::Step {
        co_await Host::NextFrame();
        if (Host::Slider* slider = bar.Get()) slider->SetValue(0, false);
    }(Host::Handle<Host::Slider>(_scrollbar)));
}

std::string BacklogUI::StripTags(std::string_view input) {
    std::string text(input);
    std::size_t scan = 0;
    while (true) {
        const std::size_t lt = text.find('<', scan);
        if (lt == std::string::npos) break;
        const std::size_t gt = text.find('>', lt + 1);
        if (gt == std::string::npos) break;
        std::size_t nameStart = lt + 1;
        if (nameStart < gt && text[nameStart] == '/') ++nameStart;
        const std::string_view name =
            Host::Trim(std::string_view(text).substr(nameStart, gt - nameStart), " \t\n\r\f\v");
        if (name == "i" || name == "b" || name.starts_with("size") || name.starts_with("color")) {
            text.erase(lt, gt - lt + 1);
            scan = lt;
        } else {
            scan = lt + 1;
        }
    }
    return text;
}

}  // namespace Quillane::Player::UI
