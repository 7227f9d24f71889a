/*
 * Builds small chapters and the commands that go into them. The free helpers get a command from
 * Make, which fills in the id and start time, then set the fields of their own kind and return it
 * as a plain Command. State puts such lists into the chapter in call order, and Build hands out
 * the builder's own chapter, not a copy, so a later State call also shows in a chapter already
 * handed out.
 */
#include "tests/support/ChapterBuilder.h"

#include "runtime/commands/AudioCommands.h"
#include "runtime/commands/ExperimentalCommands.h"
#include "runtime/commands/FlowCommands.h"
#include "runtime/commands/UiCommands.h"

namespace Quillane::Testing {

using namespace Player::Commands;

ChapterBuilder::ChapterBuilder(std::string id) : chapter_(std::make_shared<Player::Chapter>()) {
    chapter_->id = std::move(id);
}

// Appends without looking for an existing state of this id, so two calls with one id give two
// states. Returning the builder lets calls be chained.
ChapterBuilder& ChapterBuilder::State(std::string id, Player::CommandList commands) {
    auto state = std::make_shared<Player::Chapter::CommandState>();
    state->id = std::move(id);
    state->commands = std::move(commands);
    chapter_->states.push_back(std::move(state));
    return *this;
}

std::shared_ptr<Player::Command> Plain(std::string id, float time) {
    return Make<UI::HideText>(std::move(id), time);
}

std::shared_ptr<Player::Command> JumpTo(std::string id, float time, std::string nextID) {
    auto command = Make<Jump>(std::move(id), time);
    command->nextID = std::move(nextID);
    return command;
}

std::shared_ptr<Player::Command> Expr(std::string id, float time, std::string expression) {
    auto command = Make<Expression>(std::move(id), time);
    command->expression = std::move(expression);
    return command;
}

// Stores both targets side by side; the condition stays text here and is not evaluated.
std::shared_ptr<Player::Command> Cond(std::string id, float time, std::string condition, std::string nextID,
                                      std::string elseID) {
    auto command = Make<Condition>(std::move(id), time);
    command->condition = std::move(condition);
    command->nextID = std::move(nextID);
    command->elseID = std::move(elseID);
    return command;
}

std::shared_ptr<Player::Command> Line(std::string id, float time, std::string speaker, std::string text) {
    auto command = Make<Content>(std::move(id), time);
    command->speaker = std::move(speaker);
    command->text = std::move(text);
    return command;
}

std::shared_ptr<Player::Command> Wait(std::string id, float time, std::string nextID) {
    auto command = Make<UI::WaitInput>(std::move(id), time);
    command->nextID = std::move(nextID);
    return command;
}

// Text and purchase go through the command's setters, unlike the plain fields of the other
// helpers. The purchase is empty unless given.
std::shared_ptr<Player::Command> Pick(std::string id, float time, std::string text, std::string purchaseID) {
    auto command = Make<UI::Choice>(std::move(id), time);
    command->SetText(std::move(text));
    command->SetPurchaseID(std::move(purchaseID));
    return command;
}

std::shared_ptr<Player::Command> Margin(std::string id, float time, float value) {
    auto command = Make<Experimental::TextBoxLeftMargin>(std::move(id), time);
    command->value = value;
    return command;
}

// The file goes into the command's name, which is where CollectSounds looks for it.
std::shared_ptr<Player::Command> Sound(std::string id, float time, std::string file) {
    auto command = Make<Audio::PlaySFX>(std::move(id), time);
    command->name = std::move(file);
    return command;
}

}  // namespace Quillane::Testing
