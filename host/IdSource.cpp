/*
 * Finds the id source of the current context and lays 128-bit values out as GUID text. The default
 * source is made on demand and stored in the context for later calls to find.
 */
#include "host/IdSource.h"

#include "host/Context.h"
#include "host/RandomIdSource.h"

#include <utility>

namespace Quillane::Host {

IdSource& IdSource::Current() {
    Context& context = Context::Current();
    if (IdSource* source = context.Find<IdSource>()) return *source;
    return context.Set<IdSource>(std::make_unique<RandomIdSource>());
}

void IdSource::Install(std::unique_ptr<IdSource> source) {
    Context::Current().Set<IdSource>(std::move(source));
}

std::string IdSource::Format(std::uint64_t high, std::uint64_t low) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text(36, '-');
    std::size_t at = 0;
    for (int nibble = 0; nibble < 32; ++nibble) {
        // The text starts as all hyphens, so skipping an index leaves one standing there.
        if (at == 8 || at == 13 || at == 18 || at == 23) ++at;
        const std::uint64_t half = nibble < 16 ? high : low;
        // Highest digit first: nibble 0 shifts by 60, nibble 15 by 0, and nibble 16 starts again
        // at 60 in low.
        const int shift = 60 - 4 * (nibble % 16);
        text[at++] = kDigits[(half >> shift) & 0xF];
    }
    return text;
}

std::string IdSource::FormatRandom(std::uint64_t high, std::uint64_t low) {
    // Version 4 in the 13th digit, variant 10xx in the 17th.
    high = (high & ~std::uint64_t{0xF000}) | std::uint64_t{0x4000};
    // Only the top two bits change: a 17th digit of f (1111) becomes b (1011).
    low = (low & ~(std::uint64_t{0xC} << 60)) | (std::uint64_t{0x8} << 60);
    return Format(high, low);
}

}  // namespace Quillane::Host
