#pragma once

#include "ui/TagSpan.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Quillane::Player::UI {

// A rich text split once into its characters and tag pairs, so that each frame can show
// the first n characters with their tags and never half a tag. The rest is kept in the
// label as invisible text, so lines do not re-wrap while the text grows. n counts UTF-16
// units; a cut inside a surrogate pair shows the whole character.
class TypewriterText {
public:
    explicit TypewriterText(std::string_view text);

    const std::string& plainText() const { return plainText_; }
    const std::vector<TagSpan>& tags() const { return tags_; }
    int Length() const { return length_; }

    // The first n characters with their tags. From Length on this is the source text as
    // given, so spans that open at the very end are not lost.
    std::string Render(int n) const;
    // The same into out, reusing its storage (the per-frame path).
    void Render(int n, std::string& out) const;
    // No Render is longer than this: room for it once keeps the frames from growing out.
    std::size_t MaxRenderedSize() const;

private:
    struct Tag {
        std::size_t span;
        bool open;
        std::size_t byte;
    };

    std::size_t ByteAt(int units) const;

    std::string source_;
    std::string plainText_;
    std::vector<TagSpan> tags_;
    // Every recognised tag in source order, with its byte in plainText.
    std::vector<Tag> order_;
    // The byte where each UTF-16 unit of plainText starts (the next character's for the
    // second half of a pair), and the byte length at the end.
    std::vector<std::size_t> unitBytes_;
    int length_ = 0;
};

}  // namespace Quillane::Player::UI
