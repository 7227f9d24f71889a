#include "media/PngDecoder.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <vector>

namespace Quillane::Player {
namespace {

// Ancillary chunks that change nothing in our RGBA output (we apply no gamma, colour
// profile or background), each as libpng lists them: four letters and a NUL.
constexpr png_byte unusedChunks[] =
    "bKGD\0cHRM\0eXIf\0gAMA\0hIST\0iCCP\0iTXt\0oFFs\0pCAL\0pHYs\0"
    "sBIT\0sCAL\0sPLT\0sRGB\0tEXt\0tIME\0zTXt";
constexpr int unusedChunkCount = static_cast<int>(sizeof unusedChunks / 5);

struct PngSource {
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    std::size_t position = 0;
};

void ReadFromSource(png_structp png, png_bytep out, std::size_t count) {
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    if (count > source->size - source->position) png_error(png, "truncated");
    std::memcpy(out, source->data + source->position, count);
    source->position += count;
}

// libpng's errors leave through the jump buffer of whichever phase is running.
[[noreturn]] void OnPngError(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

// The two phases below call setjmp, so they hold no object with a destructor and
// change no local after it: everything they fill lives in the caller's frame.

// Reads the header and sets the conversions to 8-bit RGBA.
bool ReadHeader(png_structp png, png_infop info, png_uint_32* width, png_uint_32* height) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    const int colorType = png_get_color_type(png, info);
    const int bitDepth = png_get_bit_depth(png, info);
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (bitDepth == 16) png_set_scale_16(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    if ((colorType & PNG_COLOR_MASK_ALPHA) == 0) png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != std::size_t{png_get_image_width(png, info)} * 4) return false;
    *width = png_get_image_width(png, info);
    *height = png_get_image_height(png, info);
    return true;
}

bool ReadRows(png_structp png, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, rows);
    png_read_end(png, nullptr);
    return true;
}

class PngReadState {
public:
    PngReadState() {
        png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, OnPngWarning);
        if (png_) info_ = png_create_info_struct(png_);
    }
    ~PngReadState() { png_destroy_read_struct(&png_, info_ ? &info_ : nullptr, nullptr); }
    PngReadState(const PngReadState&) = delete;
    PngReadState& operator=(const PngReadState&) = delete;

    png_structp Png() const { return info_ ? png_ : nullptr; }
    png_infop Info() const { return info_; }

private:
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
};

}  // namespace

std::optional<DecodedPicture> PngDecoder::Decode(std::span<const std::uint8_t> bytes,
                                                 const PictureLimits& limits) {
    PngReadState state;
    png_structp png = state.Png();
    if (!png) return std::nullopt;
    PngSource source{bytes.data(), bytes.size(), 0};
    png_set_read_fn(png, &source, ReadFromSource);
    // libpng refuses larger headers itself; the byte cap is checked below.
    png_set_user_limits(png, limits.maxWidth, limits.maxHeight);
    // Metadata chunks are sized by the file: the ones we never use are skipped unread,
    // the others bounded each and in number, and every such refusal is an error, since
    // a benign one reads the chunk anyway.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, unusedChunks, unusedChunkCount);
    png_set_chunk_malloc_max(png, limits.maxChunkBytes);
    png_set_chunk_cache_max(png, limits.maxChunks);
    png_set_benign_errors(png, 0);

    png_uint_32 width = 0;
    png_uint_32 height = 0;
    if (!ReadHeader(png, state.Info(), &width, &height)) return std::nullopt;
    const std::optional<std::size_t> size = limits.PixelBytes(width, height, 4);
    if (!size) return std::nullopt;

    DecodedPicture picture;
    picture.width = static_cast<int>(width);
    picture.height = static_cast<int>(height);
    picture.format = PixelFormat::RGBA32;
    picture.pixels.resize(*size);
    // The file's top row goes last.
    const std::size_t stride = std::size_t{width} * 4;
    std::vector<png_bytep> rows(height);
    for (png_uint_32 y = 0; y < height; ++y) rows[y] = picture.pixels.data() + (height - 1 - y) * stride;
    if (!ReadRows(png, rows.data())) return std::nullopt;
    return picture;
}

}  // namespace Quillane::Player
