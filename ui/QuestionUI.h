/*
 * Declares the list that offers a question's choices as buttons and lets its user add, show and
 * clear them.
 */
#pragma once

#include "host/Component.h"
#include "host/Handle.h"
#include "ui/BoundComponent.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace Quillane::Host {
class GameObject;
class UiTemplate;
}  // namespace Quillane::Host

namespace Quillane::Player::UI {

class QuestionChoiceUI;

// The list of choices: buttons from the normal or the premium template under "Content".
class QuestionUI : public BoundComponent {
public:
    Host::GameObject* _content = nullptr;
    std::shared_ptr<const Host::UiTemplate> _choiceTemplate;
    std::shared_ptr<const Host::UiTemplate> _premiumChoiceTemplate;
    // Handles do not keep a button alive: one destroyed elsewhere reads as null here.
    std::vector<Host::Handle<QuestionChoiceUI>> choices;

    void SetVisible(bool visible);
    // Gives nullptr when the template is missing; onChoice is then dropped and never runs.
    QuestionChoiceUI* AddChoice(std::string_view text, std::function<void()> onChoice);
    QuestionChoiceUI* AddPremiumChoice(std::string_view text, int price, std::function<void()> onChoice);
    // Also hides the list.
    void ClearQuestions();

protected:
    void Bind() override;

private:
    QuestionChoiceUI* Add(const std::shared_ptr<const Host::UiTemplate>& tmpl, std::string_view text,
                          std::function<void()> onChoice);
};

}  // namespace Quillane::Player::UI
