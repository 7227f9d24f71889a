#pragma once

#include "ui/ModalUI.h"

#include <optional>
#include <vector>

namespace Quillane::Host {
class Texture;
}

namespace Quillane::Player::UI {

class ModalAd;
class ModalConfirm;
class ModalInput;
class ModalList;
class ModalNotEnoughRuby;
class ModalNotEnoughTicket;
class ModalPrize;
class ModalReview;

// The menu's windows. Each Show makes the window from its template, fills it and pushes
// it; the window is returned (nullptr when none opened) so a caller can also learn of
// its dismissal.
class MenuModalUI : public ModalUI {
public:
    std::shared_ptr<const Host::UiTemplate> _list, _input, _prizeRuby, _notEnoughRuby, _notEnoughTicket,
        _review, _confirm, _ad;

    // Every window's template of ui/templates, the message's too: the menu as the app has it.
    void UseStockTemplates();

    ModalPrize* ShowLoginBonus(int amount, std::function<void()> onOK);
    ModalPrize* ShowChapterBonus(int amount, std::function<void()> onOK);
    ModalNotEnoughRuby* ShowNotEnoughRuby(const std::optional<std::string>& message,
                                          std::function<void(bool)> onResult);
    ModalNotEnoughTicket* ShowNotEnoughTicket(const std::optional<std::string>& message,
                                              std::function<void(bool)> onResult);
    ModalConfirm* ShowConfirm(std::string_view caption, std::string_view message,
                              std::function<void(bool)> onResult);
    ModalInput* ShowInput(std::string_view message, const std::string& text, int characterLimit,
                          bool closable, std::function<void(std::optional<std::string>)> onResult);
    ModalReview* ShowReview(std::function<void(int)> onResult);
    ModalList* ShowList(std::string_view message, std::vector<std::string> options,
                        std::function<void(std::optional<std::string>)> onResult);
    // Without a picture answers false at once and opens nothing. The picture is released
    // after the answer, and with the window when it is closed unanswered.
    ModalAd* ShowAd(std::shared_ptr<Host::Texture> picture, std::function<void(bool)> onResult);

    // The bonus texts: the singular key as it stands for 1, the plural with {0} otherwise.
    static std::string BonusMessage(int amount, const char* singularKey, const char* pluralKey);

private:
    ModalPrize* ShowPrize(const char* titleKey, std::string message, std::function<void()> onOK);
};

}  // namespace Quillane::Player::UI
