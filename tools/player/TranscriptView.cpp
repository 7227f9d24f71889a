#include "tools/player/TranscriptView.h"

#include <utility>

#include "tools/player/FloatText.h"

namespace Quillane::Tools {

void TranscriptView::Text(std::string_view speaker, std::string_view text) {
    std::string line = "TEXT ";
    if (!speaker.empty()) {
        line += speaker;
        line += ": ";
    }
    line += text;
    text_ = std::move(line);
}

void TranscriptView::WriteText() {
    if (!text_) return;
    out_ << *text_ << '\n';
    text_.reset();
}

void TranscriptView::Choice(std::size_t number, std::string_view text, int price) {
    WriteText();
    out_ << "CHOICE " << number << ' ' << text;
    if (price >= 1) out_ << " [price " << price << ']';
    out_ << '\n';
}

void TranscriptView::Popup(std::string_view title, std::string_view text) {
    WriteText();
    out_ << "POPUP " << title << ": " << text << '\n';
}

void TranscriptView::Question(std::string_view title, std::string_view text) {
    WriteText();
    out_ << "YESNO " << title << ": " << text << '\n';
}

void TranscriptView::CountGame(std::int32_t count, float time) {
    WriteText();
    out_ << "QTE count " << count << " in " << FloatText(time) << '\n';
}

void TranscriptView::ChapterEnd() {
    WriteText();
    out_ << "END\n" << std::flush;
}

void TranscriptView::Notice(std::string_view message) {
    notices_ << message << '\n';
}

void TranscriptView::Frame(const PlayerGameUi& /*ui*/, const Player::CountQte* /*game*/) {
    WriteText();
}

}  // namespace Quillane::Tools
