#pragma once

#include <optional>
#include <string>

namespace Quillane::Host {

// The terminal in the state a key-by-key player needs: no line editing, no echo, no
// signal keys (Ctrl-C arrives as a key), reads that never block; output processing stays,
// so "\n" still starts a new line. The previous settings come back when the object goes,
// when the process is told to stop (SIGINT, SIGTERM, SIGHUP: StopRequested turns true and
// the player leaves normally), when it is suspended (and raw again when it continues),
// and before a crash signal ends it.
class RawTerminal {
public:
    static bool InputIsTerminal();
    // Raw mode on standard input; false with error set when it is not a terminal or
    // can not be set so.
    bool Enter(std::string& error);
    ~RawTerminal();
    RawTerminal() = default;
    RawTerminal(const RawTerminal&) = delete;
    RawTerminal& operator=(const RawTerminal&) = delete;

    static bool StopRequested();
    // Waits up to seconds for a byte of standard input and returns it, or none.
    std::optional<char> ReadKey(double seconds);
    // The terminal's width in columns, or 0 when it does not say.
    int Columns() const;

private:
    bool entered_ = false;
};

}  // namespace Quillane::Host
