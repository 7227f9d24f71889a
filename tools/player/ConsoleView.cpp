#include "tools/player/ConsoleView.h"

#include <cstdio>
#include <string>

#include "runtime/CountQte.h"
#include "tools/player/FloatText.h"
#include "tools/player/PlayerGameUi.h"

namespace Quillane::Tools {

void ConsoleView::EndLine() {
    lastNotice_.clear();
    if (lineOpen_) out_ << '\n';
    lineOpen_ = false;
}

void ConsoleView::Text(std::string_view /*speaker*/, std::string_view /*text*/) {
    // Typed out from the text box in the next frames; a line replaced within one frame is
    // never seen, so only the box's latest text is typed.
    newText_ = true;
}

void ConsoleView::Choice(std::size_t number, std::string_view text, int price) {
    EndLine();
    out_ << "  " << number << ") " << text;
    if (price >= 1) out_ << "  [" << price << (price == 1 ? " ruby]" : " rubies]");
    out_ << '\n';
}

void ConsoleView::Popup(std::string_view title, std::string_view text) {
    EndLine();
    out_ << "[" << title << "] " << text << "  (Enter closes)\n";
}

void ConsoleView::Question(std::string_view title, std::string_view text) {
    EndLine();
    out_ << "[" << title << "] " << text << "  (y/n)\n";
}

void ConsoleView::CountGame(std::int32_t count, float time) {
    EndLine();
    out_ << "press Space " << count << " times in " << FloatText(time) << " s\n";
}

void ConsoleView::ChapterEnd() {
    EndLine();
    out_ << "-- the end of the chapter --\n";
}

void ConsoleView::Notice(std::string_view message) {
    if (!lastNotice_.empty() && message == lastNotice_) return;
    EndLine();
    out_ << "(" << message << ")\n";
    lastNotice_ = message;
}

void ConsoleView::Backlog(std::string_view text) {
    EndLine();
    out_ << "---- backlog ----\n" << text << "-----------------\n" << std::flush;
}

void ConsoleView::Frame(const PlayerGameUi& ui, const Player::CountQte* game) {
    if (newText_ && ui.TextBoxVisible()) {
        newText_ = false;
        EndLine();
        if (!ui.Speaker().empty()) out_ << ui.Speaker() << ": ";
        lineOpen_ = true;
        typedBytes_ = 0;
        readyShown_ = false;
    }
    if (lineOpen_) {
        const std::string_view visible = ui.VisibleText();
        if (visible.size() > typedBytes_) {
            out_ << visible.substr(typedBytes_);
            typedBytes_ = visible.size();
        }
        if (!readyShown_ && ui.ReadyIconVisible() && ui.TextComplete()) {
            out_ << "  \xE2\x96\xBC";  // the ready mark
            readyShown_ = true;
        }
    }
    if (live_ && game) {
        EndLine();
        char status[64];
        std::snprintf(status, sizeof status, "\r  %d/%d taps, %.1f s left  ", game->Presses(),
                      game->Required(), game->TimeLeft() > 0.0f ? game->TimeLeft() : 0.0f);
        out_ << status;
        gameShown_ = true;
    } else if (gameShown_) {
        out_ << '\n';
        gameShown_ = false;
    }
    out_ << std::flush;
}

}  // namespace Quillane::Tools
