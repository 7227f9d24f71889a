#include "net/wire/WireDecodeContext.h"

#include <msgpack.hpp>

#include <exception>
#include <limits>

namespace Quillane::Player::DramaApp {

// The msgpack-cxx visitor: forwards each event to the destination pending in the context.
struct WireDecodeContext::Visitor {
    WireDecodeContext& c;

    bool visit_nil() {
        if (c.keyPending_) return c.Fail("map key is not a string");
        if (!c.pending_.ops) return true;
        return (c.pending_.ops->accepts & kAcceptNil) ? c.pending_.ops->nil(c.pending_.target, c)
                                                      : c.TypeError("nil");
    }
    bool visit_boolean(bool v) {
        if (c.keyPending_) return c.Fail("map key is not a string");
        if (!c.pending_.ops) return true;
        return (c.pending_.ops->accepts & kAcceptBool) ? c.pending_.ops->boolean(c.pending_.target, v, c)
                                                       : c.TypeError("bool");
    }
    bool visit_positive_integer(std::uint64_t v) { return c.Integer(false, v); }
    bool visit_negative_integer(std::int64_t v) {
        return v < 0 ? c.Integer(true, static_cast<std::uint64_t>(v))
                     : c.Integer(false, static_cast<std::uint64_t>(v));
    }
    bool visit_float32(float) { return Other("float"); }
    bool visit_float64(double) { return Other("float"); }
    bool visit_str(const char* data, std::uint32_t size) {
        if (!c.Commit(size)) return false;
        std::string_view text(data, size);
        if (c.keyPending_) {
            c.keyPending_ = false;
            c.frames_[c.depth_ - 1].key = text;
            return true;
        }
        if (!c.pending_.ops) return true;
        return (c.pending_.ops->accepts & kAcceptString) ? c.pending_.ops->string(c.pending_.target, text, c)
                                                         : c.TypeError("string");
    }
    bool visit_bin(const char*, std::uint32_t size) { return c.Commit(size) && Other("bin"); }
    bool visit_ext(const char*, std::uint32_t size) { return c.Commit(size) && Other("ext"); }

    bool start_array(std::uint32_t count) { return c.Open(count, false); }
    bool start_array_item() {
        Frame& frame = c.frames_[c.depth_ - 1];
        c.pending_ = frame.ops ? frame.ops->item(frame.target, frame.index) : WireSink{};
        return true;
    }
    bool end_array_item() {
        ++c.frames_[c.depth_ - 1].index;
        return true;
    }
    bool end_array() {
        --c.depth_;
        return true;
    }

    bool start_map(std::uint32_t count) { return c.Open(count, true); }
    bool start_map_key() {
        Frame& frame = c.frames_[c.depth_ - 1];
        c.keyPending_ = frame.keyed;
        c.pending_ = WireSink{};
        return true;
    }
    bool end_map_key() { return true; }
    bool start_map_value() {
        Frame& frame = c.frames_[c.depth_ - 1];
        c.pending_ = frame.keyed ? frame.ops->value(frame.target, frame.key) : WireSink{};
        return true;
    }
    bool end_map_value() {
        ++c.frames_[c.depth_ - 1].index;
        return true;
    }
    bool end_map() {
        --c.depth_;
        return true;
    }

    void parse_error(std::size_t, std::size_t errorOffset) {
        c.Fail("invalid MessagePack byte at offset " + std::to_string(errorOffset));
    }
    void insufficient_bytes(std::size_t, std::size_t) { c.Fail("unexpected end of data"); }
    bool referenced() const { return false; }
    void set_referenced(bool) {}

    bool Other(const char* kind) {
        if (c.keyPending_) return c.Fail("map key is not a string");
        return c.pending_.ops ? c.TypeError(kind) : true;
    }
};

bool WireDecodeContext::Run(std::span<const std::uint8_t> bytes, WireSink root) {
    depth_ = 0;
    pending_ = root;
    keyPending_ = false;
    size_ = bytes.size();
    committed_ = 0;
    failed_ = false;
    message_.clear();
    if (!Commit(1)) {
        return false;
    }
    Visitor visitor{*this};
    try {
        std::size_t offset = 0;
        const bool complete =
            msgpack::parse(reinterpret_cast<const char*>(bytes.data()), bytes.size(), offset, visitor);
        if (!complete && !failed_) {
            Fail("unexpected end of data");
        }
    } catch (const std::exception& error) {
        Fail(error.what());
    }
    return !failed_;
}

bool WireDecodeContext::Push(void* target, const WireFrameOps* ops, bool keyed) {
    // Open() has checked the depth before asking the destination to open the container.
    frames_[depth_] = Frame{target, ops, keyed, 0, {}};
    ++depth_;
    return true;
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

bool WireDecodeContext::TypeError(const char* got) {
    return Fail(std::string("expected ") + pending_.ops->expected + ", got " + got);
}

// Every element still to come takes at least one byte (a map entry two), so the bytes
// promised so far can never exceed the input; a count that breaks this is refused before
// anything is sized by it.
bool WireDecodeContext::Commit(std::uint64_t bytes) {
    committed_ += bytes;
    if (committed_ > size_) {
        return Fail(committed_ == 1 ? "unexpected end of data" : "count larger than the remaining data");
    }
    return true;
}

bool WireDecodeContext::Open(std::uint32_t count, bool isMap) {
    if (keyPending_) {
        return Fail("map key is not a string");
    }
    if (depth_ >= kMaxDepth) {
        return Fail("nesting deeper than " + std::to_string(kMaxDepth) + " levels");
    }
    if (!Commit(isMap ? 2 * static_cast<std::uint64_t>(count) : count)) {
        return false;
    }
    if (!pending_.ops) {
        return Push(nullptr, nullptr, false);
    }
    if (!(pending_.ops->accepts & (isMap ? kAcceptMap : kAcceptArray))) {
        return TypeError(isMap ? "map" : "array");
    }
    return isMap ? pending_.ops->map(pending_.target, count, *this)
                 : pending_.ops->array(pending_.target, count, *this);
}

bool WireDecodeContext::Integer(bool negative, std::uint64_t bits) {
    if (keyPending_) {
        return Fail("map key is not a string");
    }
    if (!pending_.ops) {
        return true;
    }
    if (!(pending_.ops->accepts & kAcceptInt)) {
        return TypeError("integer");
    }
    const auto value = static_cast<std::int64_t>(bits);
    if (negative ? value < std::numeric_limits<std::int32_t>::min()
                 : bits > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
        return Fail("integer outside 32 bits");
    }
    return pending_.ops->integer(pending_.target, static_cast<std::int32_t>(value), *this);
}

}  // namespace Quillane::Player::DramaApp
