/*
 * Shows a story text with its speaker, either typed out over time or set at once. SetText starts a
 * typewriter, Update feeds it frame time through Type, and it is dropped when the last character
 * is out or CompleteText is called; as long as it exists, the text counts as incomplete. Bind
 * looks the parts up by name, and a part the template lacks stays null, which the methods check
 * before use.
 */
#include "ui/GameTextUI.h"

#include "host/GameObject.h"
#include "host/Host.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Label.h"
#include "host/ui/UiRect.h"
#include "host/ui/UiTemplate.h"
#include "runtime/Content.h"
#include "runtime/Engine.h"
#include "runtime/ModuleRegistry.h"
#include "ui/UiGlobals.h"

#include <algorithm>
#include <cmath>

namespace Quillane::Player::UI {
namespace {

template <class T>
T* Named(Host::GameObject& root, std::string_view name) {
    Host::GameObject* object = Host::UiTemplate::Find(root, name);
    return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

float& GameTextUI::minSpeakerWidth() {
    return UiGlobals::Current().minSpeakerWidth;
}

void GameTextUI::Bind() {
    Host::GameObject& root = Object();
    _speakerBox = Named<Host::UiRect>(root, "SpeakerBox");
    _speakerBg = Named<Host::Image>(root, "SpeakerBg");
    _textBg = Named<Host::Image>(root, "TextBg");
    _speaker = Named<Host::Label>(root, "Speaker");
    _text = Named<Host::Label>(root, "Text");
    _autoOnBtn = Host::UiTemplate::Find(root, "AutoOn");
    _autoOffBtn = Host::UiTemplate::Find(root, "AutoOff");
    _readyIcon = Host::UiTemplate::Find(root, "ReadyIcon");
    for (const char* name : {"AutoOn", "AutoOff"})
        if (Host::Button* button = Named<Host::Button>(root, name))
            button->onClick.Replace([this] { OnAutoBtn(); });
    if (Host::Button* close = Named<Host::Button>(root, "Close"))
        close->onClick.Replace([this] { OnCloseBtn(); });
}

void GameTextUI::Update() {
    Type(GetHost().GetClock().DeltaTime());
}

void GameTextUI::Type(float dt) {
    if (!typewriter) return;
    typingTime += dt;
    // At 100 characters a second, 0.25 seconds of typing shows the first 25.
    const int n = static_cast<int>(typingTime * charsPerSecond);
    typewriter->Render(n, rendered_);
    if (_text) _text->SetText(rendered_);
    if (n >= typewriter->Length()) typewriter.reset();
}

void GameTextUI::SetText(std::string_view text) {
    // Dropped first, so the old text cannot go on typing over the new one.
    typewriter.reset();
    if (!_text) return;
    if (text.empty()) {
        _text->SetText("");
    } else if (typewriterEnabled && charsPerSecond > 0) {
        _text->SetText("");
        typewriter.emplace(text);
        rendered_.reserve(typewriter->MaxRenderedSize());
        typingTime = 0;
    } else {
        // Also taken for a speed of 0 or less, at which typing would never end.
        _text->SetText(text);
    }
}

void GameTextUI::SetSpeaker(std::string_view speaker) {
    if (!_speakerBox) return;
    if (speaker.empty()) {
        _speakerBox->Object().SetActive(false);
        return;
    }
    float& minimum = minSpeakerWidth();
    // The template's width is read before the resize below, as a later read could take a widened
    // plate for the minimum. With a minimum of 120, a name 80 wide gives 120 and one 200 wide
    // gives 200.
    if (!(minimum > 0)) minimum = _speakerBox->SizeDelta().x;
    if (_speaker) _speaker->SetText(speaker);
    const float preferred = _speaker ? _speaker->PreferredWidth() : 0;
    _speakerBox->SetSizeDelta({std::max(preferred, minimum), _speakerBox->SizeDelta().y});
    _speakerBox->Object().SetActive(true);
}

bool GameTextUI::CompleteText() {
    if (!typewriter) return false;
    if (_text) _text->SetText(typewriter->Render(typewriter->Length()));
    typewriter.reset();
    return true;
}

void GameTextUI::SetVisible(bool visible) {
    // Hiding an active box finishes its text, so it does not come back half typed.
    if (Object().ActiveSelf() && !visible) CompleteText();
    Object().SetActive(visible);
}

void GameTextUI::ShowAutoMode(bool on) {
    if (_autoOnBtn) _autoOnBtn->SetActive(on);
    if (_autoOffBtn) _autoOffBtn->SetActive(!on);
}

void GameTextUI::ShowReadyIcon(bool visible) {
    if (_readyIcon) _readyIcon->SetActive(visible);
}

void GameTextUI::SetTextBackgroundAlpha(float alpha) {
    // std::clamp would let a NaN through, so it is turned into 0 first; 1.7 becomes 1.
    backgroundAlpha = std::clamp(std::isnan(alpha) ? 0.0f : alpha, 0.0f, 1.0f);
    for (Host::Image* background : {_textBg, _speakerBg})
        if (background) background->color.a = backgroundAlpha;
}

void GameTextUI::OnAutoBtn() {
    // AutoOff is the look shown while the mode is off, so a click passes true then and false
    // otherwise; both looks share this handler.
    const bool offShown = _autoOffBtn && _autoOffBtn->ActiveSelf();
    Engine::ConfigureContent(offShown, true, true);
}

void GameTextUI::OnCloseBtn() {
    if (!Engine::IsPlaying()) return;
    // The button pauses the story, and the search ends at the first Content module.
    for (Module* module : ModuleRegistry::Current().Modules())
        if (auto* content = dynamic_cast<Content*>(module)) {
            content->Pause();
            return;
        }
}

}  // namespace Quillane::Player::UI
