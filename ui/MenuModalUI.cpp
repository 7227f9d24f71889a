/*
 * Builds and opens the menu's windows, each Show following one path: Make the window from its
 * template, fill it, hand over the callback, and call OpenModal last so that the window opens
 * complete. When Make gives no window, the method returns nullptr and the callback is dropped
 * uncalled. Texts reach the windows as given, except for the bonus windows, whose title and
 * message are translated here from keys.
 */
#include "ui/MenuModalUI.h"

#include "host/graphics/Texture.h"
#include "ui/LocalizedString.h"
#include "ui/ModalAd.h"
#include "ui/ModalConfirm.h"
#include "ui/ModalInput.h"
#include "ui/ModalList.h"
#include "ui/ModalNotEnoughTicket.h"
#include "ui/ModalPrize.h"
#include "ui/ModalReview.h"
#include "ui/TextUtil.h"
#include "ui/UiTemplates.h"

namespace Quillane::Player::UI {

// The Show methods read these members at the time of the call, so replacing a template affects the
// windows made afterwards and not those already open.
void MenuModalUI::UseStockTemplates() {
    _messageTemplate = UiTemplates::Get("ModalMessage");
    _confirm = UiTemplates::Get("ModalConfirm");
    _input = UiTemplates::Get("ModalInput");
    _list = UiTemplates::Get("ModalList");
    _review = UiTemplates::Get("ModalReview");
    _prizeRuby = UiTemplates::Get("ModalPrize");
    _notEnoughRuby = UiTemplates::Get("ModalNotEnoughRuby");
    _notEnoughTicket = UiTemplates::Get("ModalNotEnoughTicket");
    _ad = UiTemplates::Get("ModalAd");
}

// Amount 1 returns the singular text without formatting, so a {0} in it would stay as written.
// Amount 5 puts "5" in place of {0} in the plural text; 0 takes the plural too.
std::string MenuModalUI::BonusMessage(int amount, const char* singularKey, const char* pluralKey) {
    if (amount == 1) return LocalizedString::Translate(singularKey);
    return TextUtil::Format(LocalizedString::Translate(pluralKey), {std::to_string(amount)});
}

// Shared by the login and chapter bonuses, which differ just in their keys; both use the
// _prizeRuby template.
ModalPrize* MenuModalUI::ShowPrize(const char* titleKey, std::string message, std::function<void()> onOK) {
    ModalPrize* window = Make<ModalPrize>(_prizeRuby);
    if (!window) return nullptr;
    window->SetCaption(LocalizedString::Translate(titleKey));
    window->SetMessage(message);
    window->onResult = std::move(onOK);
    OpenModal(window);
    return window;
}

ModalPrize* MenuModalUI::ShowLoginBonus(int amount, std::function<void()> onOK) {
    return ShowPrize("LOGIN_BONUS_TITLE",
                     BonusMessage(amount, "LOGIN_BONUS_RUBY_MESSAGE", "LOGIN_BONUS_RUBIES_MESSAGE"),
                     std::move(onOK));
}

ModalPrize* MenuModalUI::ShowChapterBonus(int amount, std::function<void()> onOK) {
    return ShowPrize(
        "CHAPTER_COMPLETE_BONUS_TITLE",
        BonusMessage(amount, "CHAPTER_COMPLETE_BONUS_RUBY_MESSAGE", "CHAPTER_COMPLETE_BONUS_RUBIES_MESSAGE"),
        std::move(onOK));
}

ModalNotEnoughRuby* MenuModalUI::ShowNotEnoughRuby(const std::optional<std::string>& message,
                                                   std::function<void(bool)> onResult) {
    ModalNotEnoughRuby* window = Make<ModalNotEnoughRuby>(_notEnoughRuby);
    if (!window) return nullptr;
    // Without a message the window keeps the text its template came with. ShowNotEnoughTicket
    // follows the same rule.
    if (message) window->SetMessage(message);
    window->onResult = std::move(onResult);
    OpenModal(window);
    return window;
}

ModalNotEnoughTicket* MenuModalUI::ShowNotEnoughTicket(const std::optional<std::string>& message,
                                                       std::function<void(bool)> onResult) {
    ModalNotEnoughTicket* window = Make<ModalNotEnoughTicket>(_notEnoughTicket);
    if (!window) return nullptr;
    if (message) window->SetMessage(message);
    window->onResult = std::move(onResult);
    OpenModal(window);
    return window;
}

ModalConfirm* MenuModalUI::ShowConfirm(std::string_view caption, std::string_view message,
                                       std::function<void(bool)> onResult) {
    ModalConfirm* window = Make<ModalConfirm>(_confirm);
    if (!window) return nullptr;
    // An empty caption hides the caption label instead of leaving a blank line.
    window->SetCaption(caption);
    window->SetMessage(message);
    window->onResult = std::move(onResult);
    OpenModal(window);
    return window;
}

ModalInput* MenuModalUI::ShowInput(std::string_view message, const std::string& text, int characterLimit,
                                   bool closable, std::function<void(std::optional<std::string>)> onResult) {
    ModalInput* window = Make<ModalInput>(_input);
    if (!window) return nullptr;
    window->SetMessage(std::string(message));
    window->SetCharacterLimit(characterLimit);
    window->SetInputText(text);
    // With closable false, OK is the one way for the user to answer: the close and back buttons
    // are hidden and the back key is ignored.
    window->SetClosable(closable);
    window->onResult = std::move(onResult);
    OpenModal(window);
    return window;
}

ModalReview* MenuModalUI::ShowReview(std::function<void(int)> onResult) {
    ModalReview* window = Make<ModalReview>(_review);
    if (!window) return nullptr;
    window->onResult = std::move(onResult);
    OpenModal(window);
    return window;
}

ModalList* MenuModalUI::ShowList(std::string_view message, std::vector<std::string> options,
                                 std::function<void(std::optional<std::string>)> onResult) {
    ModalList* window = Make<ModalList>(_list);
    if (!window) return nullptr;
    window->SetMessage(message);
    window->SetOptions(std::move(options));
    // The list can be dismissed without choosing, so onResult has to be ready for an empty
    // optional.
    window->SetClosable(true);
    window->onResult = std::move(onResult);
    OpenModal(window);
    return window;
}

ModalAd* MenuModalUI::ShowAd(std::shared_ptr<Host::Texture> picture, std::function<void(bool)> onResult) {
    if (!picture) {
        // The callback runs before ShowAd returns here, so the caller must be ready for its answer
        // during the call itself.
        if (onResult) onResult(false);
        return nullptr;
    }
    ModalAd* window = Make<ModalAd>(_ad);
    if (!window) return nullptr;
    window->SetTexture(picture);
    // The closure is stored in the window it refers to, so it holds a handle instead of a bare
    // pointer: once the window is gone the handle gives null and the release is skipped.
    Host::Handle<ModalAd> handle(window);
    window->onResult = [handle, onResult = std::move(onResult)](bool result) {
        // The caller is answered first and the picture let go afterwards.
        if (onResult) onResult(result);
        if (ModalAd* ad = handle.Get()) ad->SetTexture(nullptr);
    };
    OpenModal(window);
    return window;
}

}  // namespace Quillane::Player::UI
