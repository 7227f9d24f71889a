/*
 * Expands run-length codes: Decode reads the data in byte pairs and turns each code into calls on
 * a PixelCursor, which keeps the position and does the writing. Decode checks the reads and the
 * cursor checks the writes, so codes that lead outside the picture are dropped rather than
 * refused. The loop ends at the end mark, past the last row, or with false when the data runs out.
 */
#include "media/BmpRunLength.h"

#include <cstddef>

namespace Quillane::Player {
namespace {

// Writes palette colours into the picture at a cursor that never leaves it.
class PixelCursor {
public:
    PixelCursor(std::uint32_t width, std::uint32_t height, const BmpRunLength::Palette& palette,
                std::span<std::uint8_t> out)
        : width_(width), height_(height), palette_(palette), out_(out) {}

    bool Done() const { return y_ >= height_; }

    void Put(std::uint8_t index) {
        // x still advances past the row's end, and nothing wraps to the next row: with width 4, a
        // run of 6 writes 4 pixels and leaves x at 6.
        if (Done() || x_ >= width_) {
            ++x_;
            return;
        }
        std::uint8_t* pixel = out_.data() + (std::size_t{y_} * width_ + x_) * 4;
        static constexpr std::array<std::uint8_t, 4> black{0, 0, 0, 0xFF};
        const std::array<std::uint8_t, 4>& colour = index < palette_.size() ? palette_[index] : black;
        for (std::size_t c = 0; c < 4; ++c) pixel[c] = colour[c];
        ++x_;
    }

    void NextLine() {
        x_ = 0;
        ++y_;
    }

    void Move(std::uint32_t dx, std::uint32_t dy) {
        x_ += dx;
        y_ += dy;
    }

private:
    std::uint32_t width_;
    std::uint32_t height_;
    const BmpRunLength::Palette& palette_;
    std::span<std::uint8_t> out_;
    // x may run past the row (cut runs); y past the top ends the picture.
    std::uint64_t x_ = 0;
    std::uint64_t y_ = 0;
};

}  // namespace

bool BmpRunLength::Decode(std::span<const std::uint8_t> data, int bitsPerPixel, std::uint32_t width,
                          std::uint32_t height, const Palette& palette, std::span<std::uint8_t> out) {
    PixelCursor cursor(width, height, palette, out);
    const bool nibbles = bitsPerPixel == 4;
    std::size_t at = 0;
    while (!cursor.Done()) {
        // at never exceeds the size, so the subtraction can not wrap.
        if (data.size() - at < 2) return false;
        const std::uint8_t count = data[at];
        const std::uint8_t value = data[at + 1];
        at += 2;
        if (count > 0) {
            // A run: one index repeated, or in RLE4 two indices alternating.
            for (std::uint32_t i = 0; i < count; ++i) {
                // In RLE4 the bytes 05 12 give the indices 1, 2, 1, 2, 1.
                cursor.Put(nibbles ? static_cast<std::uint8_t>(i % 2 == 0 ? value >> 4 : value & 0x0F)
                                   : value);
            }
            continue;
        }
        switch (value) {
            case 0: cursor.NextLine(); break;
            case 1: return true;
            case 2:
                if (data.size() - at < 2) return false;
                cursor.Move(data[at], data[at + 1]);
                at += 2;
                break;
            default: {
                // value indices stored as they are, padded to a 16-bit boundary.
                const std::size_t bytes = nibbles ? (value + 1u) / 2 : value;
                // Five RLE4 indices take 3 bytes and are padded to 4; the padding must be present
                // too.
                const std::size_t padded = (bytes + 1) / 2 * 2;
                if (data.size() - at < padded) return false;
                for (std::uint32_t i = 0; i < value; ++i) {
                    const std::uint8_t byte = data[at + (nibbles ? i / 2 : i)];
                    cursor.Put(nibbles ? static_cast<std::uint8_t>(i % 2 == 0 ? byte >> 4 : byte & 0x0F)
                                       : byte);
                }
                at += padded;
                break;
            }
        }
    }
    // All rows were passed without an end mark, which counts as success.
    return true;
}

}  // namespace Quillane::Player
