#pragma once

#include "host/Handle.h"
#include "tools/app/AppScript.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillane::Player::UI {
class ModalUI;
class ModalWindow;
}  // namespace Quillane::Player::UI

namespace Quillane::Tools {

// The app's window stacks as a reader meets them: the loading layer's above the menu's and
// the one under the menu. It tells which window is on top, reports each window as it
// opens, and presses its buttons for a script.
class AppWindows {
public:
    // Stacks in the order they are drawn, the topmost last.
    void SetStacks(std::vector<Host::Handle<Player::UI::ModalUI>> stacks) { stacks_ = std::move(stacks); }

    // The top window of the topmost stack that holds one, once it was reported; nullptr
    // when there is none.
    Player::UI::ModalWindow* Top() const;
    // "message", "confirm", "prize", ..., "game-end"; "window" for a kind of our own.
    static const char* KindOf(Player::UI::ModalWindow& window);
    // The window's message as shown; empty when it has none.
    static std::string TextOf(Player::UI::ModalWindow& window);
    // A list window's or the chooser's options; empty for others.
    static std::vector<std::string> OptionsOf(Player::UI::ModalWindow& window);

    // Each window opened before the last call, once: "WINDOW kind text", and for a list
    // "LIST a|b|c" after it. A window is reported in the call after the one that first saw
    // it, when its labels show their texts in the reader's language.
    void ReportOpened(const std::function<void(const std::string& line)>& report);

    // Whether the action answers the top window, and then answers it.
    static bool Fits(const AppAction& action, Player::UI::ModalWindow& window);
    static void Apply(const AppAction& action, Player::UI::ModalWindow& window);

private:
    std::vector<Host::Handle<Player::UI::ModalUI>> stacks_;
    std::vector<Host::Handle<Player::UI::ModalWindow>> seen_;
    std::vector<Host::Handle<Player::UI::ModalWindow>> reported_;
};

}  // namespace Quillane::Tools
