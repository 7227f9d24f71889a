#pragma once

#include <ostream>

#include "tools/player/PlayerView.h"

namespace Quillane::Tools {

// One line per call of the story that shows the reader something, in call order, and
// nothing else on out: "TEXT speaker: text", "CHOICE n text [price P]", "POPUP title: text",
// "YESNO title: text", "QTE count N in T", "END". The player's own messages go to notices.
// A text replaced within the same frame is written too: the backlog keeps every text the
// story showed, and so does the transcript.
class TranscriptView final : public PlayerView {
public:
    TranscriptView(std::ostream& out, std::ostream& notices) : out_(out), notices_(notices) {}

    void Text(std::string_view speaker, std::string_view text) override;
    void Choice(std::size_t number, std::string_view text, int price) override;
    void Popup(std::string_view title, std::string_view text) override;
    void Question(std::string_view title, std::string_view text) override;
    void CountGame(std::int32_t count, float time) override;
    void ChapterEnd() override;
    void Notice(std::string_view message) override;
    void Frame(const PlayerGameUi& ui, const Player::CountQte* game) override;

private:
    void EndLine();

    std::ostream& out_;
    std::ostream& notices_;
};

}  // namespace Quillane::Tools
