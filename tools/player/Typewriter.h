#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Quillane::Tools {

// Types a text out over time, counted in UTF-16 code units (a character outside the
// basic plane shows whole or not at all). Times are the frame clock's seconds.
class Typewriter {
public:
    static constexpr double kUnitsPerSecond = 40.0;

    // Starts typing text at now; an empty text is complete at once.
    void Start(std::string text, double now);
    void Complete() { complete_ = true; }

    bool IsComplete(double now) const { return complete_ || VisibleUnits(now) >= units_; }
    // The part shown at now.
    std::string_view Visible(double now) const;
    const std::string& Text() const { return text_; }

private:
    std::size_t VisibleUnits(double now) const;

    std::string text_;
    std::size_t units_ = 0;
    double startedAt_ = 0.0;
    bool complete_ = true;
};

}  // namespace Quillane::Tools
