#include "media/PngEncoder.h"

#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "host/Files.h"

namespace Quillane::Player {
namespace {

// What the libpng callbacks reach: the output, and the first error's text in a plain
// buffer (the error leaves by a jump, past any destructor).
struct PngSink {
    std::vector<std::uint8_t>* out = nullptr;
    char error[160] = {};
};

void Append(png_structp png, png_bytep data, std::size_t size) {
    auto* sink = static_cast<PngSink*>(png_get_io_ptr(png));
    sink->out->insert(sink->out->end(), data, data + size);
}

void Flush(png_structp) {}

[[noreturn]] void OnPngError(png_structp png, png_const_charp message) {
    auto* sink = static_cast<PngSink*>(png_get_error_ptr(png));
    if (sink && sink->error[0] == '\0') std::snprintf(sink->error, sizeof sink->error, "%s", message);
    png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

// Calls setjmp, so it holds no object with a destructor and changes no local after it.
bool WriteRows(png_structp png, png_infop info, PngSink* sink, png_uint_32 width, png_uint_32 height,
               png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, sink, Append, Flush);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Frame dumps write many large files: the quick end of zlib's levels, and one cheap
    // filter instead of trying all five on every row. "Up" suits pictures that change
    // little from row to row, as drawn frames do.
    png_set_compression_level(png, Z_BEST_SPEED);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    return true;
}

class PngWriteState {
public:
    explicit PngWriteState(PngSink& sink) {
        png_ = png_create_write_struct(PNG_LIBPNG_VER_STRING, &sink, OnPngError, OnPngWarning);
        if (png_) info_ = png_create_info_struct(png_);
    }
    ~PngWriteState() { png_destroy_write_struct(&png_, info_ ? &info_ : nullptr); }
    PngWriteState(const PngWriteState&) = delete;
    PngWriteState& operator=(const PngWriteState&) = delete;

    png_structp Png() const { return info_ ? png_ : nullptr; }
    png_infop Info() const { return info_; }

private:
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
};

}  // namespace

std::vector<std::uint8_t> PngEncoder::Encode(int width, int height, std::span<const std::uint8_t> rgba) {
    if (width <= 0 || height <= 0)
        throw PngEncodeError("PNG picture size " + std::to_string(width) + " x " + std::to_string(height) +
                             " is not above zero");
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    // Both sides fit 31 bits, so the product fits 64.
    const std::uint64_t expected = std::uint64_t{stride} * static_cast<std::uint64_t>(height);
    if (rgba.size() != expected)
        throw PngEncodeError("PNG picture of " + std::to_string(width) + " x " + std::to_string(height) +
                             " needs " + std::to_string(expected) + " RGBA bytes, got " +
                             std::to_string(rgba.size()));

    // The file's first row is the picture's top, our last.
    std::vector<png_bytep> rows(static_cast<std::size_t>(height));
    for (std::size_t row = 0; row < rows.size(); ++row)
        rows[row] = const_cast<png_bytep>(rgba.data() + (rows.size() - 1 - row) * stride);

    std::vector<std::uint8_t> out;
    PngSink sink;
    sink.out = &out;
    PngWriteState state(sink);
    if (!state.Png()) throw PngEncodeError("libpng could not start a PNG writer");
    if (!WriteRows(state.Png(), state.Info(), &sink, static_cast<png_uint_32>(width),
                   static_cast<png_uint_32>(height), rows.data()))
        throw PngEncodeError(std::string("libpng could not write the PNG: ") + sink.error);
    return out;
}

void PngEncoder::WriteFile(const std::filesystem::path& path, int width, int height,
                           std::span<const std::uint8_t> rgba) {
    const std::vector<std::uint8_t> bytes = Encode(width, height, rgba);
    // A frame dump can be made again, so the pictures are not flushed one by one.
    const Host::Files::WriteResult written =
        Host::Files::WriteReplacing(path, bytes, Host::Files::kShared, Host::Files::Sync::None);
    if (!written) throw PngEncodeError("cannot write PNG file " + path.string() + ": " + written.failure);
}

}  // namespace Quillane::Player
