/*
 * Feeds the PNG and JPEG decoders files whose metadata or scans ask for far more work than their
 * size suggests. The PNG test adds chunks with false lengths or highly compressed text after the
 * header and measures how much memory decoding takes. The JPEG test repeats a scan many times and
 * checks that the scan limit refuses the file. In both, ordinary files must still decode, so
 * refusing everything would not pass.
 */
#include <gtest/gtest.h>

#include <zlib.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "media/JpegDecoder.h"
#include "media/PngDecoder.h"
#include "tests/media/PictureFixtures.h"
#include "tests/support/PeakMemory.h"

namespace Quillane::Player {
namespace {

using Testing::Bytes;
using Testing::PeakMemory;

// Appends the high byte first, the order PNG uses: 13 becomes 00 00 00 0D.
void PutU32(Bytes& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// A PNG chunk with its length and CRC; declaredLength, when given, replaces the length.
Bytes Chunk(const std::string& type, const Bytes& data, std::optional<std::uint32_t> declaredLength = {}) {
    // The length field is not part of a PNG chunk's CRC, so a false declaredLength leaves the CRC
    // as it was. type must have four characters.
    Bytes chunk;
    PutU32(chunk, declaredLength.value_or(static_cast<std::uint32_t>(data.size())));
    chunk.insert(chunk.end(), type.begin(), type.end());
    chunk.insert(chunk.end(), data.begin(), data.end());
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type.data()), 4);
    crc = crc32(crc, data.data(), static_cast<uInt>(data.size()));
    PutU32(chunk, static_cast<std::uint32_t>(crc));
    return chunk;
}

// file with chunk inserted right after the IHDR (signature 8 + IHDR 25 bytes).
Bytes AfterHeader(Bytes file, const Bytes& chunk) {
    // The file must hold at least these 33 bytes. With two nested calls the outer chunk ends up
    // first, so the iCCP chunk below comes before the tEXt chunk.
    file.insert(file.begin() + 33, chunk.begin(), chunk.end());
    return file;
}

Bytes Deflated(const Bytes& plain) {
    // Goes in as the room available and comes back as the bytes used, hence the resize before
    // returning.
    uLongf size = compressBound(static_cast<uLong>(plain.size()));
    Bytes out(size);
    EXPECT_EQ(compress2(out.data(), &size, plain.data(), static_cast<uLong>(plain.size()), 9), Z_OK);
    out.resize(size);
    return out;
}

// Takes a string_view so that zero bytes survive when a length is given: {"k\0v", 3} yields three
// bytes.
Bytes Text(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

Bytes First(const Bytes& bytes, std::size_t count) {
    return Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(count));
}

TEST(HostileMetadataTest, PngMetadataChunksCostNoMoreThanTheyCarry) {
    const Testing::PictureFixture fixture =
        Testing::MakeFixture(Testing::PictureForm::PngRgba, Testing::Quarters(4, 4));
    const Bytes header(fixture.file.begin(), fixture.file.begin() + 33);
    Bytes zeros(std::size_t{32} << 20);
    Bytes bomb = Text("comment");
    bomb.push_back(0);
    bomb.push_back(0);  // deflate
    const Bytes packed = Deflated(zeros);
    bomb.insert(bomb.end(), packed.begin(), packed.end());
    // Gives the 32 MiB back before anything is measured.
    zeros = {};
    struct Case {
        const char* label;
        Bytes file;
        bool decodes;
    };
    // The first case is cut at 33 + 4 + 4 = 41 bytes, right after the chunk type, so neither data
    // nor CRC follows the declared length.
    const Case cases[] = {
        // 41 bytes: the signature, IHDR and a text chunk that declares 2 GiB.
        {"a text chunk declaring 2 GiB", First(AfterHeader(header, Chunk("tEXt", {}, 0x7FFFFFF0)), 41),
         false},
        {"an unknown chunk declaring 2 GiB", AfterHeader(header, Chunk("quIL", {}, 0x7FFFFFF0)), false},
        {"a compressed text of 32 MiB of zeros", AfterHeader(fixture.file, Chunk("zTXt", bomb)), true},
        {"a colour profile and a text",
         AfterHeader(AfterHeader(fixture.file, Chunk("tEXt", Text({"k\0v", 3}))),
                     Chunk("iCCP", Text({"p\0\0junk", 7}))),
         true},
    };
    const std::optional<DecodedPicture> plain = PngDecoder::Decode(fixture.file, {});
    ASSERT_TRUE(plain);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::optional<std::size_t> growth = PeakMemory::Growth([&] {
            if (PngDecoder::Decode(c.file, {}).has_value() != c.decodes) throw std::runtime_error("outcome");
        });
        ASSERT_TRUE(growth.has_value());
        // Half of what the compressed text expands to, so a decoder that kept the inflated text
        // would go over it.
        EXPECT_LT(*growth, 16 * PeakMemory::MiB);
        if (c.decodes) {
            const std::optional<DecodedPicture> decoded = PngDecoder::Decode(c.file, {});
            ASSERT_TRUE(decoded);
            EXPECT_EQ(decoded->pixels, plain->pixels);
        }
    }
}

// The offset just past the JPEG segment or entropy-coded data that starts at `at`.
std::size_t SegmentEnd(const Bytes& file, std::size_t at) {
    // The two length bytes, high byte first, count themselves but not the marker: a length of 00
    // 1F ends 33 bytes after at.
    std::size_t end = at + 2 + (std::size_t{file[at + 2]} << 8 | file[at + 3]);
    if (file[at + 1] != 0xDA) return end;
    // A scan runs on to the next marker that is neither a stuffed 0xFF nor a restart.
    while (end + 1 < file.size() &&
           !(file[end] == 0xFF && file[end + 1] != 0 && (file[end + 1] < 0xD0 || file[end + 1] > 0xD7))) {
        ++end;
    }
    return end;
}

TEST(HostileMetadataTest, AProgressiveJpegOfEndlessScansIsRefused) {
    const Bytes file =
        Testing::MakeFixture(Testing::PictureForm::JpegProgressive, Testing::Quarters(64, 64)).file;
    // Starts past the two-byte SOI marker, which has no length, and steps over segments until the
    // first scan header (0xDA).
    std::size_t at = 2;
    while (at + 4 < file.size() && file[at + 1] != 0xDA) at = SegmentEnd(file, at);
    ASSERT_LT(at + 4, file.size());
    const std::size_t end = SegmentEnd(file, at);
    // The first scan (DC) repeated: libjpeg only warns about a repeated scan.
    auto withScans = [&](int copies) {
        Bytes out(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(end));
        // The copies go directly behind the original scan, ahead of any later tables, so they are
        // decoded with the same Huffman tables.
        for (int i = 0; i < copies; ++i)
            out.insert(out.end(), file.begin() + static_cast<std::ptrdiff_t>(at),
                       file.begin() + static_cast<std::ptrdiff_t>(end));
        out.insert(out.end(), file.begin() + static_cast<std::ptrdiff_t>(end), file.end());
        return out;
    };
    EXPECT_TRUE(JpegDecoder::Decode(withScans(10), {}));
    EXPECT_FALSE(JpegDecoder::Decode(withScans(300), {}));
    PictureLimits fewScans;
    // The unaltered file is refused at 8 and accepted at 64, so the limit counts ordinary scans
    // too and not just repeated ones.
    fewScans.maxScans = 8;
    EXPECT_FALSE(JpegDecoder::Decode(file, fewScans));
    fewScans.maxScans = 64;
    EXPECT_TRUE(JpegDecoder::Decode(file, fewScans));
}

}  // namespace
}  // namespace Quillane::Player
