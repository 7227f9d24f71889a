/*
 * Builds ready-to-use UI commands, one call per command. In each maker, Make creates the command
 * of the wanted type from its id and time, then the maker fills in what is particular to that
 * type. Strings arrive by value and are moved on, so temporaries passed by a test are not copied
 * again here. The result is returned to the caller and not added to a chapter.
 */
#include "tests/support/UiCommandMakers.h"

#include <utility>

#include "tests/support/ChapterBuilder.h"

namespace Quillane::Testing {

using namespace Player::Commands::UI;

std::shared_ptr<Text> Say(std::string id, float time, std::string speaker, std::string text,
                          bool disableTyping) {
    auto command = Make<Text>(std::move(id), time);
    command->speaker = std::move(speaker);
    command->text = std::move(text);
    command->disableTyping = disableTyping;
    return command;
}

std::shared_ptr<Choice> Choose(std::string id, float time, std::string text, std::string nextID,
                               std::string condition, std::string purchaseID) {
    auto command = Make<Choice>(std::move(id), time);
    // Choice takes its text and purchase ID through setters, while the other values here are plain
    // members.
    command->SetText(std::move(text));
    command->nextID = std::move(nextID);
    command->condition = std::move(condition);
    command->SetPurchaseID(std::move(purchaseID));
    return command;
}

std::shared_ptr<Popup> Message(std::string id, float time, std::string title, std::string text) {
    auto command = Make<Popup>(std::move(id), time);
    command->title = std::move(title);
    command->text = std::move(text);
    return command;
}

std::shared_ptr<PopupYesNo> Ask(std::string id, float time, std::string title, std::string text,
                                std::string nextYesID, std::string nextNoID) {
    auto command = Make<PopupYesNo>(std::move(id), time);
    command->title = std::move(title);
    command->text = std::move(text);
    command->nextYesID = std::move(nextYesID);
    command->nextNoID = std::move(nextNoID);
    return command;
}

}  // namespace Quillane::Testing
