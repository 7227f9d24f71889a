#pragma once

#include <optional>
#include <string>

#include "tools/player/KeySource.h"

namespace Quillane::Tools {

// The terminal in the state a key-by-key player needs: no line editing, no echo, no
// signal keys (Ctrl-C arrives as a key), reads that never block; output processing stays,
// so "\n" still starts a new line. The previous settings come back when the object goes,
// when the process is told to stop (SIGINT, SIGTERM, SIGHUP: StopRequested turns true and
// the player leaves normally), when it is suspended (and raw again when it continues),
// and before a crash signal ends it.
class RawTerminal final : public KeySource {
public:
    // Raw mode on standard input; false with error set when it is not a terminal.
    bool Enter(std::string& error);
    ~RawTerminal() override;
    RawTerminal() = default;
    RawTerminal(const RawTerminal&) = delete;
    RawTerminal& operator=(const RawTerminal&) = delete;

    static bool StopRequested();
    bool StopWanted() const override { return StopRequested(); }
    std::optional<char> ReadKey(double seconds) override;
    // The terminal's width in columns, or 0 when it does not say.
    int Columns() const;

private:
    bool entered_ = false;
};

}  // namespace Quillane::Tools
