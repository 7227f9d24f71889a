/*
 * Packs single values onto the end of a byte buffer that the caller owns. Each method builds a
 * short-lived stream and packer around that buffer, so nothing but the bytes carries over between
 * calls.
 */
#include "net/wire/WireWriter.h"

#include <msgpack.hpp>

namespace Quillane::Player::DramaApp {
namespace {

// The packer's stream: appends to our buffer.
struct ByteStream {
    WireBytes& out;
    void write(const char* data, std::size_t size) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(data);
        out.insert(out.end(), bytes, bytes + size);
    }
};

}  // namespace

void WireWriter::WriteNil() {
    ByteStream stream{out_};
    msgpack::packer<ByteStream>(stream).pack_nil();
}

void WireWriter::WriteBool(bool value) {
    ByteStream stream{out_};
    msgpack::packer<ByteStream> packer(stream);
    if (value) {
        packer.pack_true();
    } else {
        packer.pack_false();
    }
}

void WireWriter::WriteInt(std::int32_t value) {
    ByteStream stream{out_};
    // The packer picks the width from the value: 5 and -1 take one byte, 200 takes two.
    msgpack::packer<ByteStream>(stream).pack_int32(value);
}

void WireWriter::WriteString(std::string_view text) {
    ByteStream stream{out_};
    msgpack::packer<ByteStream> packer(stream);
    const auto size = static_cast<std::uint32_t>(text.size());
    packer.pack_str(size);
    packer.pack_str_body(text.data(), size);
}

void WireWriter::WriteArrayHeader(std::uint32_t count) {
    ByteStream stream{out_};
    msgpack::packer<ByteStream>(stream).pack_array(count);
}

void WireWriter::WriteMapHeader(std::uint32_t count) {
    ByteStream stream{out_};
    // The count is of pairs: after a header of 2 the caller must write four values, key before
    // value.
    msgpack::packer<ByteStream>(stream).pack_map(count);
}

}  // namespace Quillane::Player::DramaApp
