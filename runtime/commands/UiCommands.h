#pragma once

#include <string>
#include <utility>

#include "runtime/Command.h"

// Commands of the text box, choices and message windows.
namespace Quillane::Player::Commands::UI {

// Show a line in the text box; disableTyping shows it whole at once.
class Text : public Command {
    QUILLANE_RECORD()

public:
    std::string speaker;
    std::string text;
    bool disableTyping = false;
};

class HideText : public Command {
    QUILLANE_RECORD()
};

// Wait for a tap, then continue at nextID.
class WaitInput : public BlockingCommand {
    QUILLANE_RECORD()

public:
    std::string nextID;
};

// One option of a choice list, offered when condition holds; continues at nextID.
class Choice : public BlockingCommand {
    QUILLANE_RECORD()

public:
    std::string condition;
    std::string nextID;

    // The label.
    const std::string& text() const { return text_; }
    void SetText(std::string value) { text_ = std::move(value); }
    // Identifies the option for paid choices and for the app shell.
    const std::string& purchaseID() const { return purchaseID_; }
    void SetPurchaseID(std::string value) { purchaseID_ = std::move(value); }

private:
    std::string text_;
    std::string purchaseID_;
};

// A choice that the game UI offers as a paid option.
class PremiumChoice : public Choice {
    QUILLANE_RECORD()
};

// A message window that waits to be closed.
class Popup : public BlockingCommand {
    QUILLANE_RECORD()

public:
    std::string title;
    std::string text;
};

// A yes/no window; continues at the id of the answer.
class PopupYesNo : public BlockingCommand {
    QUILLANE_RECORD()

public:
    std::string title;
    std::string text;
    std::string nextYesID;
    std::string nextNoID;
};

// The end of the chapter; the app shell takes over.
class ChapterEnd : public BlockingCommand {
    QUILLANE_RECORD()
};

}  // namespace Quillane::Player::Commands::UI
