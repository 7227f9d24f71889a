#include "net/wire/WireDecodeContext.h"

#include <exception>
#include <limits>

namespace Quillane::Player::DramaApp {
namespace {

std::uint64_t BigEndian(const std::uint8_t* bytes, std::size_t width) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < width; ++i) value = (value << 8) | bytes[i];
    return value;
}

}  // namespace

bool WireDecodeContext::Run(std::span<const std::uint8_t> bytes, WireSink root) {
    depth_ = 0;
    keyPending_ = false;
    begin_ = bytes.data();
    at_ = begin_;
    end_ = begin_ + bytes.size();
    size_ = bytes.size();
    committed_ = 0;
    budget_ = kBudgetFloor + kBudgetPerByte * size_;
    spent_ = 0;
    failed_ = false;
    message_.clear();
    try {
        return Commit(1) && Value(root);
    } catch (const std::exception& error) {
        // Out of memory while building a record: the reply is not decoded.
        return Fail(error.what());
    }
}

// One value at at_, into sink. Recursion is bounded: Open refuses nesting past kMaxDepth.
bool WireDecodeContext::Value(WireSink sink) {
    const std::uint8_t* header = nullptr;
    if (!Take(1, header)) return false;
    const std::uint8_t tag = *header;
    if (tag <= 0x7f) return Integer(false, tag, sink);
    if (tag >= 0xe0)
        return Integer(
            true, static_cast<std::uint64_t>(static_cast<std::int64_t>(static_cast<std::int8_t>(tag))), sink);
    if (tag <= 0x8f) return Container(tag & 0x0fu, true, sink);
    if (tag <= 0x9f) return Container(tag & 0x0fu, false, sink);
    if (tag <= 0xbf) return Text(tag & 0x1fu, sink);

    std::uint32_t length = 0;
    const std::uint8_t* bytes = nullptr;
    switch (tag) {
        case 0xc0: return Nil(sink);
        case 0xc2: return Boolean(false, sink);
        case 0xc3: return Boolean(true, sink);
        case 0xc4:
        case 0xc5:
        case 0xc6: return Length(std::size_t{1} << (tag - 0xc4), length) && Opaque(length, "bin", sink);
        case 0xc7:
        case 0xc8:
        case 0xc9:
            // The type byte comes with the data.
            return Length(std::size_t{1} << (tag - 0xc7), length) &&
                   Opaque(std::size_t{length} + 1, "ext", sink);
        case 0xca: return Take(4, bytes) && Other("float", sink);
        case 0xcb: return Take(8, bytes) && Other("float", sink);
        case 0xcc:
        case 0xcd:
        case 0xce:
        case 0xcf: {
            const std::size_t width = std::size_t{1} << (tag - 0xcc);
            return Take(width, bytes) && Integer(false, BigEndian(bytes, width), sink);
        }
        case 0xd0:
        case 0xd1:
        case 0xd2:
        case 0xd3: {
            const std::size_t width = std::size_t{1} << (tag - 0xd0);
            if (!Take(width, bytes)) return false;
            // Sign-extended from its width to 64 bits.
            const unsigned shift = static_cast<unsigned>(64 - 8 * width);
            const auto value = static_cast<std::int64_t>(BigEndian(bytes, width) << shift) >> shift;
            return Integer(value < 0, static_cast<std::uint64_t>(value), sink);
        }
        case 0xd4:
        case 0xd5:
        case 0xd6:
        case 0xd7:
        case 0xd8: {
            return Opaque((std::size_t{1} << (tag - 0xd4)) + 1, "ext", sink);
        }
        case 0xd9:
        case 0xda:
        case 0xdb: return Length(std::size_t{1} << (tag - 0xd9), length) && Text(length, sink);
        case 0xdc:
        case 0xdd: return Length(std::size_t{2} << (tag - 0xdc), length) && Container(length, false, sink);
        case 0xde:
        case 0xdf: return Length(std::size_t{2} << (tag - 0xde), length) && Container(length, true, sink);
        default:
            return Fail("invalid MessagePack byte at offset " +
                        std::to_string(static_cast<std::size_t>(header - begin_)));
    }
}

bool WireDecodeContext::Container(std::uint32_t count, bool isMap, WireSink sink) {
    if (!Open(count, isMap, sink)) return false;
    const std::size_t level = depth_ - 1;
    for (std::uint32_t i = 0; i < count; ++i) {
        Frame& frame = frames_[level];
        frame.index = i;
        if (!isMap) {
            if (!Value(frame.ops ? frame.ops->item(frame.target, i) : WireSink{})) return false;
            continue;
        }
        if (frame.keyed) {
            if (!Key(frame)) return false;
            if (!Spend(frame.ops->entryBytes + (frame.ops->storesKeys ? 2 * frame.key.size() : 0)))
                return false;
            if (!Value(frame.ops->value(frame.target, frame.key, frame.hint))) return false;
        } else {
            // The key, then the value, both taken by nothing.
            if (!Value(WireSink{}) || !Value(WireSink{})) return false;
        }
    }
    --depth_;
    return true;
}

// The key of a keyed map. A short string, the common case, is read in line; anything else
// goes through Value, which reads a longer one and refuses the rest.
bool WireDecodeContext::Key(Frame& frame) {
    keyPending_ = true;
    if (at_ == end_ || (*at_ & 0xe0) != 0xa0) return Value(WireSink{});
    const std::size_t size = *at_ & 0x1fu;
    if (size >= static_cast<std::size_t>(end_ - at_)) return Value(WireSink{});
    if (!Commit(size)) return false;
    frame.key = std::string_view(reinterpret_cast<const char*>(at_ + 1), size);
    at_ += 1 + size;
    keyPending_ = false;
    return true;
}

bool WireDecodeContext::Text(std::uint32_t size, WireSink sink) {
    const std::uint8_t* bytes = nullptr;
    if (!Take(size, bytes) || !Commit(size)) return false;
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    if (keyPending_) {
        keyPending_ = false;
        frames_[depth_ - 1].key = text;
        return true;
    }
    if (!sink.ops) return true;
    return (sink.ops->accepts & kAcceptString) ? sink.ops->string(sink.target, text, *this)
                                               : TypeError("string", sink);
}

// Binary data, extensions: read past, and taken by no destination.
bool WireDecodeContext::Opaque(std::size_t size, const char* kind, WireSink sink) {
    const std::uint8_t* bytes = nullptr;
    return Take(size, bytes) && Commit(size) && Other(kind, sink);
}

bool WireDecodeContext::Length(std::size_t width, std::uint32_t& length) {
    const std::uint8_t* bytes = nullptr;
    if (!Take(width, bytes)) return false;
    length = static_cast<std::uint32_t>(BigEndian(bytes, width));
    return true;
}

bool WireDecodeContext::Nil(WireSink sink) {
    if (keyPending_) return Fail("map key is not a string");
    if (!sink.ops) return true;
    return (sink.ops->accepts & kAcceptNil) ? sink.ops->nil(sink.target, *this) : TypeError("nil", sink);
}

bool WireDecodeContext::Boolean(bool value, WireSink sink) {
    if (keyPending_) return Fail("map key is not a string");
    if (!sink.ops) return true;
    return (sink.ops->accepts & kAcceptBool) ? sink.ops->boolean(sink.target, value, *this)
                                             : TypeError("bool", sink);
}

bool WireDecodeContext::Other(const char* kind, WireSink sink) {
    if (keyPending_) return Fail("map key is not a string");
    return sink.ops ? TypeError(kind, sink) : true;
}

bool WireDecodeContext::Push(void* target, const WireFrameOps* ops, bool keyed) {
    // Open() has checked the depth before asking the destination to open the container.
    frames_[depth_] = Frame{target, ops, keyed, 0, 0, {}};
    ++depth_;
    return true;
}

bool WireDecodeContext::OverBudget() {
    return Fail("the decoded reply would take more than " + std::to_string(budget_) + " bytes");
}

bool WireDecodeContext::Fail(std::string_view what) {
    if (failed_) {
        return false;
    }
    failed_ = true;
    message_.assign(what);
    // The path of keys and indexes down to the failing value; a key being read has no
    // place in it yet.
    std::string path;
    const std::size_t open = keyPending_ ? depth_ - 1 : depth_;
    for (std::size_t i = 0; i < open; ++i) {
        const Frame& frame = frames_[i];
        if (!frame.ops) {
            break;
        }
        path += '/';
        if (frame.keyed) {
            path.append(frame.key);
        } else {
            path += std::to_string(frame.index);
        }
    }
    if (!path.empty()) {
        message_ += " at " + path;
    }
    return false;
}

bool WireDecodeContext::TypeError(const char* got, WireSink sink) {
    return Fail(std::string("expected ") + sink.ops->expected + ", got " + got);
}

bool WireDecodeContext::Overcommitted() {
    return Fail(committed_ == 1 ? "unexpected end of data" : "count larger than the remaining data");
}

bool WireDecodeContext::Open(std::uint32_t count, bool isMap, WireSink sink) {
    if (keyPending_) {
        return Fail("map key is not a string");
    }
    if (depth_ >= kMaxDepth) {
        return Fail("nesting deeper than " + std::to_string(kMaxDepth) + " levels");
    }
    if (!Commit(isMap ? 2 * static_cast<std::uint64_t>(count) : count)) {
        return false;
    }
    if (!sink.ops) {
        return Push(nullptr, nullptr, false);
    }
    if (!(sink.ops->accepts & (isMap ? kAcceptMap : kAcceptArray))) {
        return TypeError(isMap ? "map" : "array", sink);
    }
    return isMap ? sink.ops->map(sink.target, count, *this) : sink.ops->array(sink.target, count, *this);
}

bool WireDecodeContext::Integer(bool negative, std::uint64_t bits, WireSink sink) {
    if (keyPending_) {
        return Fail("map key is not a string");
    }
    if (!sink.ops) {
        return true;
    }
    if (!(sink.ops->accepts & kAcceptInt)) {
        return TypeError("integer", sink);
    }
    const auto value = static_cast<std::int64_t>(bits);
    if (negative ? value < std::numeric_limits<std::int32_t>::min()
                 : bits > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
        return Fail("integer outside 32 bits");
    }
    return sink.ops->integer(sink.target, static_cast<std::int32_t>(value), *this);
}

}  // namespace Quillane::Player::DramaApp
