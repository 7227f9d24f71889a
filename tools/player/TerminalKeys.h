/*
 * Lets code written against KeySource read its keys from a raw terminal.
 */
#pragma once

#include "host/RawTerminal.h"
#include "tools/player/KeySource.h"

namespace Quillane::Tools {

// The keys of a raw terminal.
class TerminalKeys final : public KeySource {
public:
    // Keeps only a reference, so the terminal must outlive this object.
    explicit TerminalKeys(Host::RawTerminal& terminal) : terminal_(terminal) {}

    std::optional<char> ReadKey(double seconds) override { return terminal_.ReadKey(seconds); }
    bool StopWanted() const override { return Host::RawTerminal::StopRequested(); }

private:
    Host::RawTerminal& terminal_;
};

}  // namespace Quillane::Tools
