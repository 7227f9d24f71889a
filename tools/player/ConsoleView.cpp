#include "tools/player/ConsoleView.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "runtime/CountQte.h"
#include "tools/player/FloatText.h"
#include "tools/player/PlayerGameUi.h"
#include "tools/player/WordWrap.h"

namespace Quillane::Tools {

void ConsoleView::EndLine() {
    EndGameLine();
    if (lineOpen_) out_ << '\n';
    lineOpen_ = false;
}

void ConsoleView::EndGameLine() {
    if (!gameShown_) return;
    out_ << '\n';
    gameShown_ = false;
}

void ConsoleView::StoryLines(std::string_view text) {
    // What the story shows next comes after its line, which shows whole first.
    if (lineOpen_ && printed_ < line_.size()) {
        out_ << std::string_view(line_).substr(printed_);
        printed_ = line_.size();
    }
    EndLine();
    OwnLines(text);
}

void ConsoleView::OwnLines(std::string_view text) {
    lastNotice_.clear();
    EndGameLine();
    const std::string lines = WrapWords(text, width_);
    if (lineOpen_ && printed_ == 0) {
        // Nothing of the line is out yet: it starts below.
        out_ << lines << '\n';
        return;
    }
    if (!lineOpen_ || printed_ >= line_.size()) {
        EndLine();
        out_ << lines << '\n';
        return;
    }
    // A line still typing: it goes on below, whole from its start.
    if (live_) {
        const auto rows =
            std::count(line_.begin(), line_.begin() + static_cast<std::ptrdiff_t>(printed_), '\n');
        out_ << "\r\x1b[2K";
        for (std::ptrdiff_t row = 0; row < rows; ++row) out_ << "\x1b[A\x1b[2K";
    } else {
        out_ << '\n';
    }
    out_ << lines << '\n' << std::string_view(line_).substr(0, printed_);
}

void ConsoleView::Text(std::string_view speaker, std::string_view text) {
    // Typed out from the text box in the next frames. A line replaced before any of it
    // showed was never seen: the new one takes its place.
    if (!(lineOpen_ && printed_ == 0)) EndLine();
    lastNotice_.clear();
    const std::string prefix = speaker.empty() ? std::string() : std::string(speaker) + ": ";
    speakerBytes_ = prefix.size();
    line_ = WrapWords(prefix + std::string(text), width_);
    printed_ = 0;
    lineOpen_ = true;
    readyShown_ = false;
}

void ConsoleView::Choice(std::size_t number, std::string_view text, int price) {
    std::string line = "  " + std::to_string(number) + ") " + std::string(text);
    if (price >= 1) {
        line += "  [" + std::to_string(price) + (price == 1 ? " ruby" : " rubies");
        if (rubies_) line += "; you have " + std::to_string(rubies_());
        line += "]";
    }
    StoryLines(line);
}

void ConsoleView::Chosen(std::string_view text) {
    StoryLines("> " + std::string(text));
}

void ConsoleView::Popup(std::string_view title, std::string_view text) {
    StoryLines("[" + std::string(title) + "] " + std::string(text) + "  (Enter closes)");
}

void ConsoleView::Question(std::string_view title, std::string_view text) {
    StoryLines("[" + std::string(title) + "] " + std::string(text) + "  (y/n)");
}

void ConsoleView::Ask(std::string_view question) {
    OwnLines(question);
    out_ << std::flush;
}

void ConsoleView::CountGame(std::int32_t count, float time) {
    StoryLines("press Space " + std::to_string(count) + " times in " + FloatText(time) + " s");
}

void ConsoleView::ChapterEnd() {
    StoryLines("-- the end of the chapter --");
}

void ConsoleView::Notice(std::string_view message) {
    if (!lastNotice_.empty() && message == lastNotice_) return;
    OwnLines("(" + std::string(message) + ")");
    lastNotice_ = message;
}

void ConsoleView::Backlog(std::string_view text) {
    std::string block = "---- backlog ----\n" + std::string(text);
    if (!block.ends_with('\n')) block += '\n';
    block += "-----------------";
    OwnLines(block);
    out_ << std::flush;
}

void ConsoleView::Frame(const PlayerGameUi& ui, const Player::CountQte* game) {
    // A game's count line is finished before anything that comes after the game.
    if (gameShown_ && !game) EndGameLine();
    // A hidden box (a pause) types nothing; it shows the rest of its line when it opens.
    if (lineOpen_ && ui.TextBoxVisible()) {
        const std::size_t shown = std::min(line_.size(), speakerBytes_ + ui.VisibleText().size());
        if (shown > printed_) {
            out_ << std::string_view(line_).substr(printed_, shown - printed_);
            printed_ = shown;
        }
        if (!readyShown_ && ui.ReadyIconVisible() && ui.TextComplete()) {
            out_ << "  \xE2\x96\xBC";  // the ready mark
            readyShown_ = true;
        }
    }
    if (live_ && game) {
        if (lineOpen_) out_ << '\n';
        lineOpen_ = false;
        char status[64];
        std::snprintf(status, sizeof status, "\r  %d/%d taps, %.1f s left  ", game->Presses(),
                      game->Required(), game->TimeLeft() > 0.0f ? game->TimeLeft() : 0.0f);
        out_ << status;
        gameShown_ = true;
    }
    out_ << std::flush;
}

}  // namespace Quillane::Tools
