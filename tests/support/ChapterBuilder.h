#pragma once

#include <memory>
#include <string>
#include <utility>

#include "runtime/Chapter.h"
#include "runtime/Module.h"

namespace Quillane::Testing {

// Small chapters for tests: states of commands made with the helpers below.
//
//   auto chapter = ChapterBuilder("ch").State("A", {Plain("a", 0), JumpTo("j", 1, "B")})
//                                      .State("B", {Plain("b", 0)}).Build();
class ChapterBuilder {
public:
    explicit ChapterBuilder(std::string id = "ch");
    ChapterBuilder& State(std::string id, Player::CommandList commands);
    std::shared_ptr<Player::Chapter> Build() const { return chapter_; }

private:
    std::shared_ptr<Player::Chapter> chapter_;
};

// A command of class C with this id and start time.
template <class C>
std::shared_ptr<C> Make(std::string id, float time) {
    auto command = std::make_shared<C>();
    command->id = std::move(id);
    command->startTime = time;
    return command;
}

// A command no built-in module plays (a HideText).
std::shared_ptr<Player::Command> Plain(std::string id, float time);
std::shared_ptr<Player::Command> JumpTo(std::string id, float time, std::string nextID);
std::shared_ptr<Player::Command> Expr(std::string id, float time, std::string expression);
std::shared_ptr<Player::Command> Cond(std::string id, float time, std::string condition, std::string nextID,
                                      std::string elseID);
std::shared_ptr<Player::Command> Line(std::string id, float time, std::string speaker, std::string text);
std::shared_ptr<Player::Command> Wait(std::string id, float time, std::string nextID);
std::shared_ptr<Player::Command> Pick(std::string id, float time, std::string text,
                                      std::string purchaseID = {});
std::shared_ptr<Player::Command> Margin(std::string id, float time, float value);
// A sound effect: the fake-file probes collect its name.
std::shared_ptr<Player::Command> Sound(std::string id, float time, std::string file);

}  // namespace Quillane::Testing
