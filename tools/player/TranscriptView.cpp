#include "tools/player/TranscriptView.h"

#include "tools/player/FloatText.h"

namespace Quillane::Tools {

void TranscriptView::Text(std::string_view speaker, std::string_view text) {
    out_ << "TEXT ";
    if (!speaker.empty()) out_ << speaker << ": ";
    out_ << text << '\n';
}

void TranscriptView::Choice(std::size_t number, std::string_view text, int price) {
    out_ << "CHOICE " << number << ' ' << text;
    if (price >= 1) out_ << " [price " << price << ']';
    out_ << '\n';
}

void TranscriptView::Popup(std::string_view title, std::string_view text) {
    out_ << "POPUP " << title << ": " << text << '\n';
}

void TranscriptView::Question(std::string_view title, std::string_view text) {
    out_ << "YESNO " << title << ": " << text << '\n';
}

void TranscriptView::CountGame(std::int32_t count, float time) {
    out_ << "QTE count " << count << " in " << FloatText(time) << '\n';
}

void TranscriptView::ChapterEnd() {
    out_ << "END\n" << std::flush;
}

void TranscriptView::Notice(std::string_view message) {
    notices_ << message << '\n';
}

void TranscriptView::Frame(const PlayerGameUi& /*ui*/, const Player::CountQte* /*game*/) {}

}  // namespace Quillane::Tools
