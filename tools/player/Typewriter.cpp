/*
 * Works out the shown prefix afresh from the time since Start, so no frame has to advance a
 * counter.
 */
#include "tools/player/Typewriter.h"

#include <cmath>
#include <utility>

#include "host/Utf16.h"

namespace Quillane::Tools {

void Typewriter::Start(std::string text, double now) {
    text_ = std::move(text);
    units_ = Host::Utf16Length(text_);
    startedAt_ = now;
    complete_ = units_ == 0;
}

std::size_t Typewriter::VisibleUnits(double now) const {
    if (complete_) return units_;
    // 0.26 s after the start, 10.4 units round down to 10; a time before the start shows nothing.
    const double typed = std::floor((now - startedAt_) * kUnitsPerSecond);
    if (typed <= 0.0) return 0;
    if (typed >= static_cast<double>(units_)) return units_;
    return static_cast<std::size_t>(typed);
}

std::string_view Typewriter::Visible(double now) const {
    const std::string_view text = text_;
    return text.substr(0, Host::Utf16PrefixBytes(text, VisibleUnits(now)));
}

}  // namespace Quillane::Tools
