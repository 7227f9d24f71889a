#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Quillane::Player {
class CountQte;
}

namespace Quillane::Tools {

class PlayerGameUi;

// What the reader is shown, as the player's story screen reports it: a console that
// types the story out, or a transcript of the calls for tests.
class PlayerView {
public:
    virtual ~PlayerView() = default;

    // A non-empty text put in the text box (variables already substituted).
    virtual void Text(std::string_view speaker, std::string_view text) = 0;
    // The number-th choice offered since the list was last cleared (from 1); price 0 is free.
    virtual void Choice(std::size_t number, std::string_view text, int price) = 0;
    virtual void Popup(std::string_view title, std::string_view text) = 0;
    virtual void Question(std::string_view title, std::string_view text) = 0;
    // A tapping game began: count taps within time seconds.
    virtual void CountGame(std::int32_t count, float time) = 0;
    virtual void ChapterEnd() = 0;
    // The player's own messages (auto mode, a refused purchase, the backlog).
    virtual void Notice(std::string_view message) = 0;
    // Once a frame, after it ran: the text box and the running game as they stand.
    virtual void Frame(const PlayerGameUi& ui, const Player::CountQte* game) = 0;

protected:
    PlayerView() = default;
    PlayerView(const PlayerView&) = default;
    PlayerView& operator=(const PlayerView&) = default;
};

}  // namespace Quillane::Tools
