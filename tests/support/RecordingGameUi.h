#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/Clock.h"
#include "runtime/GameUiSink.h"
#include "tests/support/ProbeModule.h"

namespace Quillane::Testing {

// A story screen for tests: every call goes into the journal as a line starting with "UI."
// ("UI.ShowText Anna | Hello", "UI.AddQuestion Left | choice_ch_0_0 | 0"), except
// IsTextComplete, which the story asks every frame. Its typewriter finishes typingFrames
// frames after a non-empty text was shown (0: at once), by the host's frame count, so
// IsTextComplete can be false; CompleteText and hiding the box finish it.
//
// Choice buttons behave as the story screen's do: a choice with a price (asked of the
// installed ContentListener) is bought before it is taken. A test clicks them with Select,
// and closes or answers windows with Close and Answer; windows stay listed after they were
// closed, so a test can also answer one late.
class RecordingGameUi : public Player::GameUiSink {
public:
    struct Question {
        std::string text;
        std::string purchaseID;
        int price = 0;
        Action click;
    };
    struct Window {
        bool yesNo = false;
        std::string title;
        std::string text;
        Action onClose;
        Action onYes;
        Action onNo;
        bool open = true;
    };

    RecordingGameUi(Journal& journal, const Host::Clock& clock) : journal_(journal), clock_(clock) {}

    void ShowTextBox(bool visible) override;
    void ShowText(std::string_view speaker, std::string_view text) override;
    void SetTextBackgroundAlpha(float alpha) override;
    void CompleteText() override;
    bool IsTextComplete() override;
    void ShowAutoMode(bool on) override;
    void ShowReadyIcon(bool visible) override;
    void ClearQuestions() override;
    void AddQuestion(std::string_view text, std::string_view purchaseID, Action onSelect) override;
    void CloseModals() override;
    void ShowModal(std::string_view title, std::string_view text, Action onClose) override;
    void ShowYesNoModal(std::string_view title, std::string_view text, Action onYes, Action onNo) override;

    // Clicks the offered choice at index; false when there is none.
    bool Select(std::size_t index);
    // The reader closes the message window at index (of every window shown), or answers
    // the question window there; false when the index is not such a window.
    bool Close(std::size_t index);
    bool Answer(std::size_t index, bool yes);

    const std::vector<Question>& Questions() const { return questions_; }
    const std::vector<Window>& Windows() const { return windows_; }
    const std::string& Speaker() const { return speaker_; }
    const std::string& Text() const { return text_; }
    bool TextBoxVisible() const { return textBoxVisible_; }
    bool ReadyIconVisible() const { return readyIcon_; }

    int typingFrames = 0;

private:
    void Write(std::string line);

    Journal& journal_;
    const Host::Clock& clock_;
    std::vector<Question> questions_;
    std::vector<Window> windows_;
    std::string speaker_;
    std::string text_;
    bool textBoxVisible_ = false;
    bool readyIcon_ = false;
    bool typing_ = false;
    std::int64_t typedAtFrame_ = 0;
};

}  // namespace Quillane::Testing
