#pragma once

#include <cstddef>
#include <ostream>
#include <string>

#include "tools/player/PlayerView.h"

namespace Quillane::Tools {

// The story as a reader follows it in a terminal: each line typed out as the text box
// types it, "speaker: text", a ready mark once a tap goes on, numbered choices with their
// prices, windows with the keys that answer them, and a tapping game's count and time.
// With live on (a terminal), the running game's taps and time update in place.
class ConsoleView final : public PlayerView {
public:
    ConsoleView(std::ostream& out, bool live) : out_(out), live_(live) {}

    void Text(std::string_view speaker, std::string_view text) override;
    void Choice(std::size_t number, std::string_view text, int price) override;
    void Popup(std::string_view title, std::string_view text) override;
    void Question(std::string_view title, std::string_view text) override;
    void CountGame(std::int32_t count, float time) override;
    void ChapterEnd() override;
    void Notice(std::string_view message) override;
    void Frame(const PlayerGameUi& ui, const Player::CountQte* game) override;
    // The lines read so far, between rules.
    void Backlog(std::string_view text);

private:
    // Ends the line being typed, if any.
    void EndLine();

    std::ostream& out_;
    bool live_;
    bool newText_ = false;
    bool lineOpen_ = false;
    std::size_t typedBytes_ = 0;
    bool readyShown_ = false;
    bool gameShown_ = false;
    // The notice printed last, while nothing else came after it: a repeat is not printed.
    std::string lastNotice_;
};

}  // namespace Quillane::Tools
