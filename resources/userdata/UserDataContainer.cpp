#include "resources/userdata/UserDataContainer.h"

#include <algorithm>

#include <zlib.h>

namespace Quillane::Player {
namespace {

// Raw deflate: no zlib or gzip wrapper.
constexpr int RawDeflateBits = -15;
// Deflate can not expand data by more than this factor (a 258-byte match in 2 bits).
constexpr std::int64_t MaxInflateRatio = 1032;

void PutInt32(std::uint8_t* out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::int32_t GetInt32(const std::uint8_t* in) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(in[i]) << (8 * i);
    return static_cast<std::int32_t>(value);
}

std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
    uLong crc = crc32(0L, Z_NULL, 0);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const auto chunk = static_cast<uInt>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
        crc = crc32(crc, bytes.data() + done, chunk);
        done += chunk;
    }
    return static_cast<std::uint32_t>(crc);
}

// Ends an inflate or deflate stream when the scope ends.
template <int (*End)(z_streamp)>
struct StreamGuard {
    z_stream* stream;
    ~StreamGuard() { End(stream); }
};

}  // namespace

std::uint64_t UserDataContainer::MaxContainerLength() {
    return HeaderSize + compressBound(static_cast<uLong>(MaxPlainLength));
}

std::vector<std::uint8_t> UserDataContainer::Pack(std::span<const std::uint8_t> plain) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, RawDeflateBits, 8, Z_DEFAULT_STRATEGY);
    StreamGuard<deflateEnd> guard{&stream};
    std::vector<std::uint8_t> out(HeaderSize + deflateBound(&stream, static_cast<uLong>(plain.size())));
    stream.next_in = const_cast<Bytef*>(plain.data());
    stream.avail_in = static_cast<uInt>(plain.size());
    stream.next_out = out.data() + HeaderSize;
    stream.avail_out = static_cast<uInt>(out.size() - HeaderSize);
    deflate(&stream, Z_FINISH);
    out.resize(HeaderSize + stream.total_out);
    PutInt32(out.data(), static_cast<std::uint32_t>(stream.total_out));
    PutInt32(out.data() + 4, static_cast<std::uint32_t>(plain.size()));
    PutInt32(out.data() + 8, Crc32(plain));
    return out;
}

std::optional<std::vector<std::uint8_t>> UserDataContainer::Unpack(std::span<const std::uint8_t> container) {
    if (container.size() < HeaderSize) return std::nullopt;
    const std::int64_t compressedLength = GetInt32(container.data());
    const std::int64_t plainLength = GetInt32(container.data() + 4);
    const auto crc = static_cast<std::uint32_t>(GetInt32(container.data() + 8));
    if (compressedLength < 0 ||
        static_cast<std::uint64_t>(compressedLength) > container.size() - HeaderSize) {
        return std::nullopt;
    }
    // The plain length sizes the buffer, so it is checked against what the deflated
    // bytes could possibly hold.
    if (plainLength < 0 || plainLength > MaxPlainLength || plainLength > compressedLength * MaxInflateRatio) {
        return std::nullopt;
    }

    std::vector<std::uint8_t> plain(static_cast<std::size_t>(plainLength));
    z_stream stream{};
    if (inflateInit2(&stream, RawDeflateBits) != Z_OK) return std::nullopt;
    StreamGuard<inflateEnd> guard{&stream};
    stream.next_in = const_cast<Bytef*>(container.data() + HeaderSize);
    stream.avail_in = static_cast<uInt>(compressedLength);
    std::uint8_t unused = 0;  // zlib refuses a null output pointer, even for no room
    stream.next_out = plain.empty() ? &unused : plain.data();
    stream.avail_out = static_cast<uInt>(plain.size());
    int result = inflate(&stream, Z_FINISH);
    if (result == Z_BUF_ERROR && stream.avail_out == 0 && stream.avail_in > 0) {
        // The buffer is full but the stream goes on: see whether it has more output.
        std::uint8_t extra = 0;
        stream.next_out = &extra;
        stream.avail_out = 1;
        result = inflate(&stream, Z_FINISH);
        if (stream.avail_out == 0) return std::nullopt;  // more output than the plain length
    }
    // A stream cut short (input used up) leaves the rest zero; the CRC decides.
    if (result != Z_STREAM_END && result != Z_BUF_ERROR) return std::nullopt;
    if (Crc32(plain) != crc) return std::nullopt;
    return plain;
}

}  // namespace Quillane::Player
