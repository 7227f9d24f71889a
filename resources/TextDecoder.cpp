/*
 * Decodes UTF-8, UTF-16 and UTF-32 bytes into UTF-8 in single passes that keep no state between
 * calls. DecodeResourceText picks a path by the first byte; DetectByteOrderMark strips a mark and
 * passes the rest to the matching decoder. The UTF-16 and UTF-32 loops build code points and send
 * them through AppendUtf8, while Utf8 copies whole sequences once it has checked them.
 */
#include "resources/TextDecoder.h"

namespace Quillane::Player {
namespace {

constexpr char32_t Replacement = 0xFFFD;

// Surrogates are replaced before the length is chosen, so they can't be encoded as three bytes.
// U+20AC takes the three-byte branch and gives E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
    if (c >= 0xD800 && c <= 0xDFFF) c = Replacement;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c <= 0x10FFFF) {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        // Recurses once at most, since U+FFFD fits the three-byte branch.
        AppendUtf8(out, Replacement);
    }
}

bool Starts(std::span<const std::uint8_t> bytes, std::initializer_list<std::uint8_t> prefix) {
    if (bytes.size() < prefix.size()) return false;
    std::size_t i = 0;
    for (std::uint8_t b : prefix) {
        if (bytes[i++] != b) return false;
    }
    return true;
}

}  // namespace

std::string TextDecoder::Utf8(std::span<const std::uint8_t> bytes) {
    std::string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    const std::size_t n = bytes.size();
    while (i < n) {
        const std::uint8_t lead = bytes[i];
        if (lead < 0x80) {
            out += static_cast<char>(lead);
            ++i;
            continue;
        }
        // Length 0 marks a byte that can't start a sequence. The bounds apply to the second byte
        // only: they shut out overlong forms (E0, F0), surrogates (ED) and values above U+10FFFF
        // (F4).
        std::size_t length = 0;
        std::uint8_t low = 0x80;
        std::uint8_t high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        }
        // Stray continuation bytes, C0, C1 and F5 to FF end up here; each costs one byte and gives
        // one U+FFFD.
        if (length == 0) {
            AppendUtf8(out, Replacement);
            ++i;
            continue;
        }
        // Counts the accepted bytes, lead included, and stops at the first one out of range or at
        // the end of the input.
        std::size_t valid = 1;
        while (valid < length && i + valid < n) {
            const std::uint8_t b = bytes[i + valid];
            const std::uint8_t from = valid == 1 ? low : std::uint8_t{0x80};
            const std::uint8_t to = valid == 1 ? high : std::uint8_t{0xBF};
            if (b < from || b > to) break;
            ++valid;
        }
        if (valid == length) {
            out.append(reinterpret_cast<const char*>(bytes.data() + i), length);
        } else {
            AppendUtf8(out, Replacement);
        }
        // Skips only the accepted bytes, so the one that broke the sequence is read again as a
        // possible lead. E2 82 41 gives one U+FFFD for the first two bytes, then "A".
        i += valid;
    }
    return out;
}

std::string TextDecoder::Utf16(std::span<const std::uint8_t> bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size());
    const std::size_t units = bytes.size() / 2;
    auto unit = [&](std::size_t k) -> char32_t {
        const std::uint8_t a = bytes[2 * k];
        const std::uint8_t b = bytes[2 * k + 1];
        return bigEndian ? static_cast<char32_t>((a << 8) | b) : static_cast<char32_t>((b << 8) | a);
    };
    for (std::size_t k = 0; k < units; ++k) {
        const char32_t u = unit(k);
        if (u >= 0xD800 && u <= 0xDBFF && k + 1 < units) {
            const char32_t next = unit(k + 1);
            if (next >= 0xDC00 && next <= 0xDFFF) {
                // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
                // The extra step of k skips the low half.
                AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (next - 0xDC00));
                ++k;
                continue;
            }
        }
        AppendUtf8(out, u);  // a lone surrogate becomes U+FFFD there
    }
    // An odd last byte is half a unit and becomes one U+FFFD.
    if (bytes.size() % 2 != 0) AppendUtf8(out, Replacement);
    return out;
}

std::string TextDecoder::Utf32LittleEndian(std::span<const std::uint8_t> bytes) {
    std::string out;
    out.reserve(bytes.size());
    const std::size_t count = bytes.size() / 4;
    for (std::size_t k = 0; k < count; ++k) {
        const std::uint8_t* p = bytes.data() + 4 * k;
        // The bytes are widened to unsigned first, as a high byte of 0x80 or more shifted by 24
        // would not fit a signed int.
        const std::uint32_t c = static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                                (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
        AppendUtf8(out, c > 0x10FFFF ? Replacement : static_cast<char32_t>(c));
    }
    if (bytes.size() % 4 != 0) AppendUtf8(out, Replacement);
    return out;
}

std::string TextDecoder::DetectByteOrderMark(std::span<const std::uint8_t> bytes) {
    // Must come before the UTF-16 test, because this mark begins with the same FF FE.
    if (Starts(bytes, {0xFF, 0xFE, 0x00, 0x00})) return Utf32LittleEndian(bytes.subspan(4));
    if (Starts(bytes, {0xFF, 0xFE})) return Utf16(bytes.subspan(2), false);
    if (Starts(bytes, {0xFE, 0xFF})) return Utf16(bytes.subspan(2), true);
    if (Starts(bytes, {0xEF, 0xBB, 0xBF})) return Utf8(bytes.subspan(3));
    return Utf8(bytes);
}

std::string TextDecoder::DecodeResourceText(std::span<const std::uint8_t> bytes) {
    std::string text;
    if (bytes.empty()) {
        return text;
    } else if (bytes[0] == 0xFF) {
        text = DetectByteOrderMark(bytes);
    } else if (bytes[0] == 0xFE) {
        text = Starts(bytes, {0xFE, 0xFF}) ? Utf16(bytes.subspan(2), true) : DetectByteOrderMark(bytes);
    } else if (bytes[0] == 0xEF) {
        text = Starts(bytes, {0xEF, 0xBB, 0xBF}) ? Utf8(bytes.subspan(3)) : DetectByteOrderMark(bytes);
    } else {
        text = Utf8(bytes);
    }
    // Only zeros at the end go: "a\0b\0\0" keeps its first three bytes. Text made of zeros alone
    // gives npos and becomes empty.
    const std::size_t end = text.find_last_not_of('\0');
    text.resize(end == std::string::npos ? 0 : end + 1);
    return text;
}

}  // namespace Quillane::Player
