/*
 * Ties one choice button to its labels and passes its click to onChosen, which is read at click
 * time and so may be set after Bind.
 */
#include "ui/QuestionChoiceUI.h"

#include "host/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Label.h"
#include "host/ui/UiTemplate.h"

namespace Quillane::Player::UI {

void QuestionChoiceUI::Bind() {
    if (Host::GameObject* text = Host::UiTemplate::Find(Object(), "Text"))
        _choiceText = text->GetComponent<Host::Label>();
    // Stays null on a template without a price, so users of _priceText must test it.
    if (Host::GameObject* price = Host::UiTemplate::Find(Object(), "Price"))
        _priceText = price->GetComponent<Host::Label>();
    if (Host::Button* button = Object().GetComponent<Host::Button>())
        button->onClick.Replace([this] { OnClick(); });
}

void QuestionChoiceUI::SetText(std::string_view text) {
    if (_choiceText) _choiceText->SetText(text);
    Object().SetActive(true);
}

}  // namespace Quillane::Player::UI
