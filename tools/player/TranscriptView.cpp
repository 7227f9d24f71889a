#include "tools/player/TranscriptView.h"

#include "tools/player/FloatText.h"

namespace Quillane::Tools {

void TranscriptView::Text(std::string_view speaker, std::string_view text) {
    out_ << "TEXT ";
    if (!speaker.empty()) out_ << speaker << ": ";
    out_ << text;
    EndLine();
}

void TranscriptView::Choice(std::size_t number, std::string_view text, int price) {
    out_ << "CHOICE " << number << ' ' << text;
    if (price >= 1) out_ << " [price " << price << ']';
    EndLine();
}

void TranscriptView::Popup(std::string_view title, std::string_view text) {
    out_ << "POPUP " << title << ": " << text;
    EndLine();
}

void TranscriptView::Question(std::string_view title, std::string_view text) {
    out_ << "YESNO " << title << ": " << text;
    EndLine();
}

void TranscriptView::CountGame(std::int32_t count, float time) {
    out_ << "QTE count " << count << " in " << FloatText(time);
    EndLine();
}

void TranscriptView::ChapterEnd() {
    out_ << "END";
    EndLine();
}

void TranscriptView::Notice(std::string_view message) {
    notices_ << message << '\n';
}

void TranscriptView::EndLine() {
    // Each line is out once shown: a reader of the pipe, or of what a killed run left, sees
    // every line the story showed.
    out_ << '\n' << std::flush;
}

void TranscriptView::Frame(const PlayerGameUi& /*ui*/, const Player::CountQte* /*game*/) {}

}  // namespace Quillane::Tools
