#include "host/ui/RichText.h"

#include "host/AsciiText.h"

#include <array>
#include <charconv>
#include <utility>

namespace Quillane::Host {
namespace {

enum Kind { Bold, Italic, Size, Colour, KindCount };

// Open tags of each kind, nested at most this deep (a deeper one is drawn as text), kept
// on the stack so a label laid out every frame allocates nothing here.
constexpr int MaxDepth = 16;

struct Stacks {
    std::array<std::array<TextStyle, MaxDepth>, KindCount> open;
};

}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view value) {
    if (!value.empty() && value[0] == '#' && (value.size() == 7 || value.size() == 9)) {
        float channels[4] = {0, 0, 0, 1};
        for (std::size_t i = 1, c = 0; i < value.size(); i += 2, ++c) {
            const int high = HexDigitValue(value[i]);
            const int low = HexDigitValue(value[i + 1]);
            if (high < 0 || low < 0) return std::nullopt;
            channels[c] = static_cast<float>(high * 16 + low) / 255.0f;
        }
        return Color{channels[0], channels[1], channels[2], channels[3]};
    }
    static constexpr std::pair<std::string_view, Color> names[] = {
        {"red", {1, 0, 0, 1}},           {"green", {0, 0.5f, 0, 1}},   {"blue", {0, 0, 1, 1}},
        {"black", {0, 0, 0, 1}},         {"white", {1, 1, 1, 1}},      {"yellow", {1, 0.92f, 0.016f, 1}},
        {"cyan", {0, 1, 1, 1}},          {"magenta", {1, 0, 1, 1}},    {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"orange", {1, 0.65f, 0, 1}}, {"purple", {0.5f, 0, 0.5f, 1}},
    };
    for (const auto& [name, color] : names)
        if (value == name) return color;
    return std::nullopt;
}

void RichText::Parse(std::string_view text, const TextStyle& base, bool rich, std::string& plain,
                     std::vector<Run>& runs) {
    plain.clear();
    runs.clear();
    TextStyle style = base;
    std::array<int, KindCount> depth{};
    // The style to return to when each open tag closes, per kind.
    Stacks stacks;
    auto emit = [&](std::string_view piece) {
        if (piece.empty()) return;
        if (runs.empty() || runs.back().style != style || runs.back().end != plain.size())
            runs.push_back({plain.size(), plain.size(), style});
        plain.append(piece);
        runs.back().end = plain.size();
    };
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t lt = rich ? text.find('<', i) : std::string_view::npos;
        if (lt == std::string_view::npos) {
            emit(text.substr(i));
            break;
        }
        emit(text.substr(i, lt - i));
        const std::size_t gt = text.find('>', lt + 1);
        const std::size_t nextLt = text.find('<', lt + 1);
        if (gt == std::string_view::npos || (nextLt != std::string_view::npos && nextLt < gt)) {
            emit(text.substr(lt, 1));
            i = lt + 1;
            continue;
        }
        const std::string_view tag = text.substr(lt + 1, gt - lt - 1);
        bool known = true;
        if (!tag.empty() && tag[0] == '/') {
            const std::string_view name = tag.substr(1);
            const int kind = name == "b"       ? Bold
                             : name == "i"     ? Italic
                             : name == "size"  ? Size
                             : name == "color" ? Colour
                                               : -1;
            if (kind < 0 || depth[kind] == 0) {
                known = false;
            } else {
                const TextStyle before = stacks.open[kind][static_cast<std::size_t>(--depth[kind])];
                if (kind == Bold) style.bold = before.bold;
                if (kind == Italic) style.italic = before.italic;
                if (kind == Size) style.size = before.size;
                if (kind == Colour) style.color = before.color;
            }
        } else if ((tag == "b" || tag == "i") && depth[tag == "b" ? Bold : Italic] < MaxDepth) {
            const int kind = tag == "b" ? Bold : Italic;
            stacks.open[kind][static_cast<std::size_t>(depth[kind]++)] = style;
            (kind == Bold ? style.bold : style.italic) = true;
        } else if (tag.starts_with("size=") && depth[Size] < MaxDepth) {
            const std::string_view value = tag.substr(5);
            float size = 0;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
            if (error != std::errc() || end != value.data() + value.size() || !(size > 0)) {
                known = false;
            } else {
                stacks.open[Size][static_cast<std::size_t>(depth[Size]++)] = style;
                style.size = size;
            }
        } else if (tag.starts_with("color=") && depth[Colour] < MaxDepth) {
            const std::optional<Color> color = ParseColor(tag.substr(6));
            if (!color) {
                known = false;
            } else {
                stacks.open[Colour][static_cast<std::size_t>(depth[Colour]++)] = style;
                style.color = *color;
            }
        } else {
            known = false;
        }
        if (!known) emit(text.substr(lt, gt - lt + 1));
        i = gt + 1;
    }
}

}  // namespace Quillane::Host
