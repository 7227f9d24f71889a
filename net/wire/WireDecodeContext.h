#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Quillane::Player::DramaApp {

class WireDecodeContext;

// The kinds of value a destination takes.
enum WireAccepts : unsigned {
    kAcceptNil = 1,
    kAcceptBool = 2,
    kAcceptInt = 4,
    kAcceptString = 8,
    kAcceptArray = 16,
    kAcceptMap = 32,
};

// What a typed destination does with each kind of MessagePack value. A kind missing from
// `accepts` fails the decode with a type error (its entry is null).
struct WireSinkOps {
    unsigned accepts;
    bool (*nil)(void* target, WireDecodeContext& context);
    bool (*boolean)(void* target, bool value, WireDecodeContext& context);
    bool (*integer)(void* target, std::int32_t value, WireDecodeContext& context);
    bool (*string)(void* target, std::string_view value, WireDecodeContext& context);
    bool (*array)(void* target, std::uint32_t count, WireDecodeContext& context);
    bool (*map)(void* target, std::uint32_t count, WireDecodeContext& context);
    const char* expected;
};

// The destination of the next value; a null `ops` skips the value whole.
struct WireSink {
    void* target = nullptr;
    const WireSinkOps* ops = nullptr;
};

// How an open array or map hands out the destination of each element or value.
struct WireFrameOps {
    WireSink (*item)(void* target, std::uint32_t index);
    WireSink (*value)(void* target, std::string_view key);
};

// Drives typed destinations from msgpack-cxx's visitor parser, so a reply is decoded
// straight into its records without building a tree. Outside input is bounded: every
// count must fit in the bytes of the input, nesting is limited, truncation and bad bytes
// fail with a message instead of reading past the end.
class WireDecodeContext {
public:
    static constexpr std::size_t kMaxDepth = 64;
    // Lists reserve at most this many elements up front; longer ones grow as they are read.
    static constexpr std::uint32_t kMaxReserve = 1024;

    // Decodes one value from `bytes` into `root`; false with Message() on failure.
    // Bytes after the value are ignored, as they are by a reader of one value.
    bool Run(std::span<const std::uint8_t> bytes, WireSink root);
    const std::string& Message() const { return message_; }

    // Opens a container whose elements go to `ops` of `target`; a keyed map takes string
    // keys and asks `ops->value` for each value's destination.
    bool Push(void* target, const WireFrameOps* ops, bool keyed);
    bool Fail(std::string_view what);

private:
    struct Frame {
        void* target;
        const WireFrameOps* ops;  // null: the container is being skipped
        bool keyed;
        std::uint32_t index;
        std::string_view key;
    };
    struct Visitor;
    friend struct Visitor;

    bool TypeError(const char* got);
    bool Commit(std::uint64_t bytes);
    bool Open(std::uint32_t count, bool isMap);
    bool Integer(bool negative, std::uint64_t magnitudeOrBits);

    std::array<Frame, kMaxDepth> frames_{};
    std::size_t depth_ = 0;
    WireSink pending_;
    bool keyPending_ = false;
    std::uint64_t size_ = 0;
    std::uint64_t committed_ = 0;
    bool failed_ = false;
    std::string message_;
};

}  // namespace Quillane::Player::DramaApp
