/*
 * Builds the buttons of a question and removes them again. Both public add methods go through Add,
 * which makes a button from a template, fills it and records a handle; ClearQuestions walks those
 * handles. Bind must have run before, as it supplies the parent and the templates.
 */
#include "ui/QuestionUI.h"

#include "host/GameObject.h"
#include "host/ui/Label.h"
#include "host/ui/UiTemplate.h"
#include "ui/QuestionChoiceUI.h"
#include "ui/UiTemplates.h"

#include <string>

namespace Quillane::Player::UI {

void QuestionUI::Bind() {
    _content = Host::UiTemplate::Find(Object(), "Content");
    // Without a "Content" object the buttons go directly under the list's own object.
    if (!_content) _content = &Object();
    _choiceTemplate = UiTemplates::Get("Choice");
    _premiumChoiceTemplate = UiTemplates::Get("PremiumChoice");
}

void QuestionUI::SetVisible(bool visible) {
    Object().SetActive(visible);
}

QuestionChoiceUI* QuestionUI::Add(const std::shared_ptr<const Host::UiTemplate>& tmpl, std::string_view text,
                                  std::function<void()> onChoice) {
    if (!tmpl) return nullptr;
    QuestionChoiceUI& choice = tmpl->Instantiate(_content).AddComponent<QuestionChoiceUI>();
    // Finds the label now, because SetText skips a label that is not bound yet.
    choice.EnsureBound();
    choice.SetText(text);
    choice.onChosen = std::move(onChoice);
    choices.emplace_back(&choice);
    return &choice;
}

QuestionChoiceUI* QuestionUI::AddChoice(std::string_view text, std::function<void()> onChoice) {
    return Add(_choiceTemplate, text, std::move(onChoice));
}

QuestionChoiceUI* QuestionUI::AddPremiumChoice(std::string_view text, int price,
                                               std::function<void()> onChoice) {
    QuestionChoiceUI* choice = Add(_premiumChoiceTemplate, text, std::move(onChoice));
    if (choice && choice->_priceText) choice->_priceText->SetText(std::to_string(price));
    return choice;
}

void QuestionUI::ClearQuestions() {
    for (const auto& choice : choices)
        if (QuestionChoiceUI* c = choice.Get()) {
            // Turned off first, so the button is out of sight whenever the destruction takes
            // effect.
            c->Object().SetActive(false);
            c->Object().Destroy();
        }
    choices.clear();
    // Adding choices does not show the list again; that takes SetVisible(true).
    SetVisible(false);
}

}  // namespace Quillane::Player::UI
