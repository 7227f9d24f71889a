#pragma once

#include "host/Component.h"
#include "ui/BoundComponent.h"
#include "ui/TypewriterText.h"

#include <optional>
#include <string>
#include <string_view>

namespace Quillane::Host {
class Button;
class GameObject;
class Image;
class Label;
class UiRect;
}  // namespace Quillane::Host

namespace Quillane::Player::UI {

// The story screen's text box: the speaker plate ("SpeakerBox" with "SpeakerBg" and the
// label "Speaker"), the text ("TextBg", the rich label "Text") typed out by the
// typewriter, the ready mark ("ReadyIcon"), the auto button in its two looks ("AutoOn",
// "AutoOff") and the close button ("Close").
class GameTextUI : public BoundComponent {
public:
    Host::UiRect* _speakerBox = nullptr;
    Host::Image* _speakerBg = nullptr;
    Host::Image* _textBg = nullptr;
    Host::Label* _speaker = nullptr;
    Host::Label* _text = nullptr;
    Host::GameObject* _autoOnBtn = nullptr;
    Host::GameObject* _autoOffBtn = nullptr;
    Host::GameObject* _readyIcon = nullptr;
    bool typewriterEnabled = false;
    float charsPerSecond = 100;
    float backgroundAlpha = 1;
    float typingTime = 0;
    std::optional<TypewriterText> typewriter;

    // The narrowest speaker plate, taken from the template the first time a speaker shows.
    static float& minSpeakerWidth();

    void SetText(std::string_view text);
    void SetSpeaker(std::string_view speaker);
    bool CompleteText();
    bool IsTextComplete() const { return !typewriter; }
    void SetVisible(bool visible);
    void ShowAutoMode(bool on);
    void ShowReadyIcon(bool visible);
    void SetTextBackgroundAlpha(float alpha);
    void OnAutoBtn();
    void OnCloseBtn();

    // One frame of typing over dt seconds.
    void Type(float dt);

protected:
    void Bind() override;
    void Update() override;

private:
    std::string rendered_;
};

}  // namespace Quillane::Player::UI
