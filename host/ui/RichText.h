#pragma once

#include "host/Color.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillane::Host {

// The style of a stretch of label text.
struct TextStyle {
    bool bold = false;
    bool italic = false;
    float size = 24;
    Color color = Color::White();

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// Label markup: <b>, <i>, <size=N> and <color=#RRGGBB[AA] or a name>, each closed by its
// own </b>, </i>, </size>, </color>. A tag we do not know, one with a bad value, and a
// close with nothing of its kind open are ordinary characters.
class RichText {
public:
    struct Run {
        std::size_t begin = 0;  // bytes of the plain text
        std::size_t end = 0;
        TextStyle style;
    };

    // Fills plain with the text without its tags and runs with its styled stretches
    // (in order, covering plain; none for an empty text). Reuses their storage.
    static void Parse(std::string_view text, const TextStyle& base, bool rich, std::string& plain,
                      std::vector<Run>& runs);
    // "#RRGGBB", "#RRGGBBAA" or one of the names red, green, blue, black, white, yellow,
    // cyan, magenta, grey/gray, orange, purple.
    static std::optional<Color> ParseColor(std::string_view value);
};

}  // namespace Quillane::Host
