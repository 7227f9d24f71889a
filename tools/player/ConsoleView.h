#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

#include "tools/player/PlayerView.h"

namespace Quillane::Tools {

// The story as a reader follows it in a terminal: each line typed out as the text box
// types it, "speaker: text", words wrapped at the terminal's width, a ready mark once a
// tap goes on, numbered choices with their prices (and the reader's rubies beside a
// price), the choice taken, windows with the keys that answer them, and a tapping game's
// count and time. The player's own lines (notices, the backlog) never cut a line being
// typed: it is shown again below them and types on. With live on (a terminal), the
// running game's taps and time update in place, and the line being typed moves below a
// notice instead of being repeated.
class ConsoleView final : public PlayerView {
public:
    ConsoleView(std::ostream& out, bool live) : out_(out), live_(live) {}

    // The width lines wrap at, from the next line on; 0 does not wrap.
    void SetWidth(std::size_t columns) { width_ = columns; }
    // The reader's rubies, shown beside a priced choice.
    void SetRubies(std::function<std::int32_t()> rubies) { rubies_ = std::move(rubies); }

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
    // The choice the reader took.
    void Chosen(std::string_view text);
    // A question of the player's own, answered with a key.
    void Ask(std::string_view question);

private:
    // Prints text (wrapped, one or more whole lines) in the flow: after the line being
    // typed, which shows again below it when it is not complete yet.
    void OwnLines(std::string_view text);
    // Prints what the story shows after its line: the line first shows whole.
    void StoryLines(std::string_view text);
    // Ends the line being typed, if any.
    void EndLine();
    // Ends the game's status line, if shown.
    void EndGameLine();

    std::ostream& out_;
    bool live_;
    std::size_t width_ = 0;
    std::function<std::int32_t()> rubies_;
    bool lineOpen_ = false;
    // The line being typed, "speaker: text" wrapped, and how much of it is printed.
    std::string line_;
    std::size_t printed_ = 0;
    std::size_t speakerBytes_ = 0;
    bool readyShown_ = false;
    bool gameShown_ = false;
    // The notice printed last, while nothing else came after it: a repeat is not printed.
    std::string lastNotice_;
};

}  // namespace Quillane::Tools
