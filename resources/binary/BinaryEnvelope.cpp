/*
 * Wraps a serialized body in a header and opens it again. The header is the magic, a version byte,
 * a compression byte, the body length and a CRC, both taken from the uncompressed body. Open reads
 * these fields in the order Wrap writes them, so the two must change together. Compressed bodies
 * pass through Inflate, which treats the stored length as a hint and enforces the caller's size
 * limit.
 */
#include "resources/binary/BinaryEnvelope.h"

#include <zlib.h>
#include <algorithm>
#include <limits>

#include "resources/binary/BinaryFormatError.h"
#include "resources/binary/ByteReader.h"
#include "resources/binary/ByteWriter.h"

namespace Quillane::Player {
namespace {

// Deflate never expands more than about 1032 to 1; a header length beyond that (or
// beyond the cap) is a lie and is not used to presize.
constexpr std::size_t MaxDeflateRatio = 1032;
constexpr std::size_t MinInflateChunk = 64 * 1024;
// zlib counts its buffers in uInt, so larger ones are handed over in pieces.
constexpr std::size_t MaxZlibInput = std::numeric_limits<uInt>::max();

// Ends the zlib stream on every way out, including the throws in Inflate. It can't be copied,
// because zlib's internal state belongs to this one z_stream.
class InflateStream {
public:
    InflateStream() {
        if (inflateInit(&stream_) != Z_OK)
            throw BinaryFormatError("BinarySerializer: zlib inflate failed to start");
    }
    ~InflateStream() { inflateEnd(&stream_); }
    InflateStream(const InflateStream&) = delete;
    InflateStream& operator=(const InflateStream&) = delete;
    z_stream& operator*() { return stream_; }

private:
    z_stream stream_{};
};

}  // namespace

// The four extra bytes ensure that a match can be followed by reading the version.
bool BinaryEnvelope::HasMagic(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= Magic.size() + 4 && std::equal(Magic.begin(), Magic.end(), bytes.begin());
}

std::vector<std::uint8_t> BinaryEnvelope::Wrap(std::span<const std::uint8_t> body, bool compress) {
    // The length is stored as an int32 and zlib takes a uInt, so the body must fit both.
    if (body.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()) ||
        body.size() > MaxZlibInput)
        throw BinaryFormatError("BinarySerializer: body too large");
    ByteWriter out;
    for (std::uint8_t b : Magic) out.WriteU8(b);
    out.WriteU8(FormatVersion);
    out.WriteU8(compress ? CompressionZlib : CompressionNone);
    out.WriteInt32(static_cast<std::int32_t>(body.size()));
    out.WriteU32(static_cast<std::uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
    std::vector<std::uint8_t>& bytes = out.Bytes();
    if (!compress) {
        bytes.insert(bytes.end(), body.begin(), body.end());
        // bytes is a reference into the local writer, so without the move the whole buffer would
        // be copied.
        return std::move(bytes);
    }
    const std::size_t headerSize = bytes.size();
    // The upper bound on input, the real size after compress2; the buffer is cut down to it below.
    uLongf compressedSize = compressBound(static_cast<uLong>(body.size()));
    bytes.resize(headerSize + compressedSize);
    if (compress2(bytes.data() + headerSize, &compressedSize, body.data(), static_cast<uLong>(body.size()),
                  Z_DEFAULT_COMPRESSION) != Z_OK)
        throw BinaryFormatError("BinarySerializer: zlib compression failed");
    bytes.resize(headerSize + compressedSize);
    return std::move(bytes);
}

std::vector<std::uint8_t> BinaryEnvelope::Inflate(std::span<const std::uint8_t> input, std::size_t sizeHint,
                                                  std::size_t maxBytes) {
    // The division avoids overflow in the product. 100 input bytes allow a hint up to 103200, if
    // maxBytes is no smaller: 50000 is used as given, while 200000 is ignored and the buffer
    // starts at 65536.
    const std::size_t plausible =
        input.size() > maxBytes / MaxDeflateRatio ? maxBytes : input.size() * MaxDeflateRatio;
    std::size_t capacity =
        sizeHint > 0 && sizeHint <= plausible ? sizeHint : std::min(maxBytes, MinInflateChunk);
    std::vector<std::uint8_t> out(capacity);
    InflateStream inflater;
    z_stream& zs = *inflater;
    std::size_t consumed = 0;
    std::size_t produced = 0;
    for (;;) {
        // A full buffer at the limit means the body is too large. Otherwise it doubles, to at
        // least 64 KiB and at most maxBytes.
        if (produced == out.size()) {
            if (out.size() >= maxBytes)
                throw BinaryFormatError("BinarySerializer: body larger than " + std::to_string(maxBytes) +
                                        " bytes");
            out.resize(std::min(maxBytes, std::max(out.size() * 2, MinInflateChunk)));
        }
        const std::size_t inChunk = std::min(input.size() - consumed, MaxZlibInput);
        const std::size_t outChunk = std::min(out.size() - produced, MaxZlibInput);
        // Set anew each round, since a resize may have moved the output buffer.
        zs.next_in = const_cast<Bytef*>(input.data() + consumed);
        zs.avail_in = static_cast<uInt>(inChunk);
        zs.next_out = out.data() + produced;
        zs.avail_out = static_cast<uInt>(outChunk);
        const int result = inflate(&zs, Z_NO_FLUSH);
        consumed += inChunk - zs.avail_in;
        produced += outChunk - zs.avail_out;
        if (result == Z_STREAM_END) break;
        // No progress despite free output space and no input left means the stream was cut short.
        // Other Z_BUF_ERROR results go round again with more room or input.
        if (result == Z_BUF_ERROR && consumed == input.size() && produced < out.size())
            throw BinaryFormatError("BinarySerializer: the zlib stream ends early");
        if (result != Z_OK && result != Z_BUF_ERROR)
            throw BinaryFormatError(std::string("BinarySerializer: the zlib stream does not inflate: ") +
                                    (zs.msg ? zs.msg : "error " + std::to_string(result)));
    }
    out.resize(produced);
    return out;
}

// Gives nullopt without a warning when the magic is absent, and with one for an unknown version or
// compression. Errors while inflating are thrown.
std::optional<BinaryEnvelope::Opened> BinaryEnvelope::Open(std::span<const std::uint8_t> bytes,
                                                           bool acceptVersion0, std::size_t maxBodyBytes,
                                                           const std::function<void(std::string)>& warn) {
    if (!HasMagic(bytes)) return std::nullopt;
    ByteReader reader(bytes.subspan(Magic.size()));
    const std::uint8_t version = reader.ReadU8();
    // In these versions the body starts right after the version byte, with no further header
    // fields.
    if (version == 1 || (version == 0 && acceptVersion0)) return Opened{{}, bytes.subspan(Magic.size() + 1)};
    if (version != FormatVersion) {
        warn("$unsupported version " + std::to_string(version));
        return std::nullopt;
    }
    const std::uint8_t compression = reader.ReadU8();
    const std::int32_t length = reader.ReadInt32();
    reader.ReadU32();  // the CRC: a sound body with a wrong CRC still reads
    const std::span<const std::uint8_t> rest = bytes.subspan(Magic.size() + reader.Position());
    // The body is a view into the caller's bytes, which must outlive the result.
    if (compression == CompressionNone) return Opened{{}, rest};
    if (compression != CompressionZlib) {
        warn("$unsupported compression " + std::to_string(compression));
        return std::nullopt;
    }
    Opened opened;
    // A zero or negative length becomes 0, meaning no hint.
    opened.inflated = Inflate(rest, length > 0 ? static_cast<std::size_t>(length) : 0, maxBodyBytes);
    // A view into the vector beside it; it stays valid when the result is moved, as the heap
    // buffer moves along.
    opened.body = opened.inflated;
    return opened;
}

}  // namespace Quillane::Player
