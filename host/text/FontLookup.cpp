/*
 * Turns a font request into the path of an installed font file by asking fontconfig. Both lookups
 * go through one matcher: one takes the nearest font by family and style, the other also demands a
 * glyph for a character. No result is kept here between calls, so each call searches again.
 */
#include "host/text/FontLookup.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace Quillane::Host {
namespace {

struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

struct CharSetDeleter {
    void operator()(FcCharSet* set) const { FcCharSetDestroy(set); }
};

// The best installed match for the request, and when c is given, one that has it.
std::optional<std::string> Match(const FontRequest& request, std::optional<char32_t> c) {
    if (!FcInit()) return std::nullopt;
    Pattern pattern(FcPatternCreate());
    if (!pattern) return std::nullopt;
    // Both arms yield a string by value, so the reference keeps a temporary alive until the
    // function returns.
    const std::string& family =
        request.family.empty() ? std::string(FontRequest::DefaultFamily) : request.family;
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, request.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, request.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    if (c) {
        // fontconfig ranks the character set above the family, so the match has it when
        // any font does.
        std::unique_ptr<FcCharSet, CharSetDeleter> set(FcCharSetCreate());
        if (!set || !FcCharSetAddChar(set.get(), *c)) return std::nullopt;
        FcPatternAddCharSet(pattern.get(), FC_CHARSET, set.get());
    }
    // The configuration's substitutions go in before the defaults, the order fontconfig needs
    // ahead of a match.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
    if (!match || result != FcResultMatch) return std::nullopt;
    // FcFontMatch gives the nearest font even when none has c, so the match's own character set
    // decides.
    if (c) {
        FcCharSet* has = nullptr;
        if (FcPatternGetCharSet(match.get(), FC_CHARSET, 0, &has) != FcResultMatch || !has ||
            !FcCharSetHasChar(has, *c))
            return std::nullopt;
    }
    FcChar8* file = nullptr;
    if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || !file) return std::nullopt;
    // The path is copied here because file points into match, which is destroyed on return.
    return std::string(reinterpret_cast<const char*>(file));
}

}  // namespace

std::optional<std::string> FindFontFile(const FontRequest& request) {
    return Match(request, std::nullopt);
}

std::optional<std::string> FindFontFileFor(char32_t c, const FontRequest& request) {
    return Match(request, c);
}

}  // namespace Quillane::Host
