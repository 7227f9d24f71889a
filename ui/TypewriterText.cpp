#include "ui/TypewriterText.h"

#include "host/Utf16.h"

#include <algorithm>

namespace Quillane::Player::UI {
namespace {

constexpr std::string_view HiddenOpen = "<color=#00000000>";
constexpr std::string_view HiddenClose = "</color>";

}  // namespace

TypewriterText::TypewriterText(std::string_view text) : source_(text), plainText_(text) {
    // Byte positions of the tags as they are removed; removals only happen at or after
    // the scan position, so positions taken earlier stay right.
    std::vector<std::size_t> openBytes;
    std::vector<std::size_t> closeBytes;
    std::size_t scan = 0;
    while (true) {
        const std::size_t lt = plainText_.find('<', scan);
        if (lt == std::string::npos) break;
        const std::size_t gt = plainText_.find('>', lt + 1);
        if (gt == std::string::npos) break;
        std::string tag = plainText_.substr(lt, gt - lt + 1);
        if (tag[1] != '/') {
            tags_.push_back({0, -1, std::move(tag), {}});
            openBytes.push_back(lt);
            closeBytes.push_back(std::string::npos);
            order_.push_back({tags_.size() - 1, true, lt});
            plainText_.erase(lt, gt - lt + 1);
            scan = lt;
            continue;
        }
        // A close ends the latest unclosed span, whatever its name.
        std::size_t span = tags_.size();
        while (span > 0 && closeBytes[span - 1] != std::string::npos) --span;
        if (span == 0) {
            scan = gt + 1;
            continue;
        }
        --span;
        tags_[span].closeTag = std::move(tag);
        closeBytes[span] = lt;
        order_.push_back({span, false, lt});
        plainText_.erase(lt, gt - lt + 1);
        scan = lt;
    }

    for (std::size_t i = 0; i < plainText_.size();) {
        const std::size_t start = i;
        Host::NextCodePoint(plainText_, i);
        const std::size_t units = Host::Utf16Length(std::string_view(plainText_).substr(start, i - start));
        unitBytes_.push_back(start);
        if (units == 2) unitBytes_.push_back(i);
    }
    unitBytes_.push_back(plainText_.size());
    length_ = static_cast<int>(unitBytes_.size() - 1);
    // The unit a byte starts (past the second half of a pair that maps to the same byte).
    auto unitOf = [&](std::size_t byte) {
        return static_cast<int>(std::upper_bound(unitBytes_.begin(), unitBytes_.end(), byte) -
                                unitBytes_.begin()) -
               1;
    };
    for (std::size_t s = 0; s < tags_.size(); ++s) {
        tags_[s].openPos = unitOf(openBytes[s]);
        if (closeBytes[s] != std::string::npos) tags_[s].closePos = unitOf(closeBytes[s]);
    }
}

std::size_t TypewriterText::ByteAt(int units) const {
    return unitBytes_[static_cast<std::size_t>(units)];
}

std::size_t TypewriterText::MaxRenderedSize() const {
    // The typed part and its tags come from the source; the hidden rest adds its colour.
    return source_.size() + HiddenOpen.size() + HiddenClose.size();
}

std::string TypewriterText::Render(int n) const {
    std::string out;
    Render(n, out);
    return out;
}

void TypewriterText::Render(int n, std::string& out) const {
    out.clear();
    if (n < 1) return;
    if (n >= length_) {
        out.append(source_);
        return;
    }
    const int m = n;
    const std::size_t cut = ByteAt(m);
    std::size_t written = 0;
    for (const Tag& tag : order_) {
        const TagSpan& span = tags_[tag.span];
        if (span.openPos >= m) continue;
        const std::size_t at = std::min(tag.byte, cut);
        out.append(plainText_, written, at - written);
        written = at;
        out.append(tag.open ? span.openTag : span.closeTag);
    }
    out.append(plainText_, written, cut - written);
    out.append(HiddenOpen);
    out.append(plainText_, cut, std::string::npos);
    out.append(HiddenClose);
}

}  // namespace Quillane::Player::UI
