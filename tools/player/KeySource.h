#pragma once

#include <optional>

namespace Quillane::Tools {

// Where the interactive player's keys come from: the raw terminal, or a script in tests.
class KeySource {
public:
    virtual ~KeySource() = default;
    // Waits up to seconds for a key and returns it, or none.
    virtual std::optional<char> ReadKey(double seconds) = 0;
    // The process was told to stop (a signal): the player saves and leaves.
    virtual bool StopWanted() const = 0;

protected:
    KeySource() = default;
    KeySource(const KeySource&) = default;
    KeySource& operator=(const KeySource&) = default;
};

}  // namespace Quillane::Tools
