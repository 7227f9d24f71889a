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

// How an open array or map hands out the destination of each element or value. `hint`
// belongs to the open container: a record keeps there where its next key is likely to
// be, as keys mostly come in the order the record declares them.
struct WireFrameOps {
    WireSink (*item)(void* target, std::uint32_t index);
    WireSink (*value)(void* target, std::string_view key, std::uint32_t& hint);
    // What each entry of a keyed map adds to the decoded records, counted against the
    // budget, with `storesKeys` its key's length too. A record's members are there
    // already; a list pays for its elements itself before it reserves them.
    std::size_t entryBytes;
    bool storesKeys;
};

// Decodes MessagePack straight into typed destinations, without building a tree.
// Outside input is bounded: every count must fit in the bytes of the input, nesting is
// limited, the decoded records may take only so much memory for the input's size, and
// truncation and bad bytes fail with a message instead of reading past the end.
class WireDecodeContext {
public:
    static constexpr std::size_t kMaxDepth = 64;
    // The memory the decoded records may take: this much per byte of input, plus a floor
    // for small replies. A real reply takes a few times its size, one of sparse records
    // a few tens; a list of nils or empty maps takes a whole record for every byte.
    static constexpr std::uint64_t kBudgetPerByte = 64;
    static constexpr std::uint64_t kBudgetFloor = 256 * 1024;

    // Decodes one value from `bytes` into `root`; false with Message() on failure.
    // Bytes after the value are ignored, as they are by a reader of one value.
    bool Run(std::span<const std::uint8_t> bytes, WireSink root);
    const std::string& Message() const { return message_; }

    // Opens a container whose elements go to `ops` of `target`; a keyed map takes string
    // keys and asks `ops->value` for each value's destination.
    bool Push(void* target, const WireFrameOps* ops, bool keyed);
    // Counts memory the decoded records take; fails the decode past the budget.
    bool Spend(std::uint64_t bytes) {
        spent_ += bytes;
        return spent_ <= budget_ || OverBudget();
    }
    bool Fail(std::string_view what);

private:
    struct Frame {
        void* target;
        const WireFrameOps* ops;  // null: the container is being skipped
        bool keyed;
        std::uint32_t index;
        std::uint32_t hint;
        std::string_view key;
    };

    bool OverBudget();
    bool Value(WireSink sink);
    bool Container(std::uint32_t count, bool isMap, WireSink sink);
    bool Key(Frame& frame);
    bool Text(std::uint32_t size, WireSink sink);
    bool Opaque(std::size_t size, const char* kind, WireSink sink);
    bool Take(std::size_t count, const std::uint8_t*& at) {
        if (count > static_cast<std::size_t>(end_ - at_)) return Fail("unexpected end of data");
        at = at_;
        at_ += count;
        return true;
    }
    bool Length(std::size_t width, std::uint32_t& length);
    bool Nil(WireSink sink);
    bool Boolean(bool value, WireSink sink);
    bool Other(const char* kind, WireSink sink);
    bool TypeError(const char* got, WireSink sink);
    // Every element still to come takes at least one byte (a map entry two), so the bytes
    // promised so far can never exceed the input; a count that breaks this is refused
    // before anything is sized by it.
    bool Commit(std::uint64_t bytes) {
        committed_ += bytes;
        return committed_ <= size_ || Overcommitted();
    }
    bool Overcommitted();
    bool Open(std::uint32_t count, bool isMap, WireSink sink);
    bool Integer(bool negative, std::uint64_t magnitudeOrBits, WireSink sink);

    std::array<Frame, kMaxDepth> frames_{};
    std::size_t depth_ = 0;
    bool keyPending_ = false;
    const std::uint8_t* begin_ = nullptr;
    const std::uint8_t* at_ = nullptr;
    const std::uint8_t* end_ = nullptr;
    std::uint64_t size_ = 0;
    std::uint64_t committed_ = 0;
    std::uint64_t budget_ = 0;
    std::uint64_t spent_ = 0;
    bool failed_ = false;
    std::string message_;
};

}  // namespace Quillane::Player::DramaApp
