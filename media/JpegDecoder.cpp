#include "media/JpegDecoder.h"

// jpeglib.h needs FILE and size_t declared before it.
#include <cstdio>

#include <jerror.h>
#include <jpeglib.h>

#include <algorithm>
#include <climits>
#include <csetjmp>
#include <cstddef>
#include <limits>

namespace Quillane::Player {
namespace {

// libjpeg takes the length of the data as unsigned long.
static_assert(sizeof(unsigned long) >= sizeof(std::size_t));

struct JpegErrors {
    jpeg_error_mgr manager;  // first, so libjpeg's pointer to it is a pointer to this
    std::jmp_buf jump;
};

// Stops a progressive file of endless scans: libjpeg passes over the whole picture for
// each one, so their number is what its time grows with.
struct JpegProgress {
    jpeg_progress_mgr manager;  // first, so libjpeg's pointer to it is a pointer to this
    int maxScans = 0;
};

// Everything the two phases below touch, kept in the caller's frame so nothing with a
// destructor, and no local changed after setjmp, lives in a frame a jump leaves.
struct JpegState {
    jpeg_decompress_struct info{};
    JpegErrors errors{};
    JpegProgress progress{};
    bool created = false;

    JpegState() = default;
    ~JpegState() {
        if (created) jpeg_destroy_decompress(&info);
    }
    JpegState(const JpegState&) = delete;
    JpegState& operator=(const JpegState&) = delete;
};

[[noreturn]] void OnJpegError(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1);
}

// libjpeg pads a truncated file with grey and only warns; a cut file is not a picture.
void OnJpegMessage(j_common_ptr info, int level) {
    if (level >= 0) return;
    ++info->err->num_warnings;
    if (info->err->msg_code == JWRN_JPEG_EOF) OnJpegError(info);
}

void OnJpegOutput(j_common_ptr) {}

void OnJpegProgress(j_common_ptr common) {
    if (!common->is_decompressor) return;
    const auto* info = reinterpret_cast<j_decompress_ptr>(common);
    if (info->input_scan_number > reinterpret_cast<JpegProgress*>(common->progress)->maxScans) {
        OnJpegError(common);
    }
}

bool ReadHeader(JpegState* state, const std::uint8_t* data, unsigned long size, long maxMemory) {
    if (setjmp(state->errors.jump)) return false;
    state->created = true;
    jpeg_create_decompress(&state->info);
    state->info.progress = &state->progress.manager;
    // Working memory past this (progressive coefficient buffers) fails the decode.
    state->info.mem->max_memory_to_use = maxMemory;
    jpeg_mem_src(&state->info, data, size);
    if (jpeg_read_header(&state->info, TRUE) != JPEG_HEADER_OK) return false;
    state->info.out_color_space = JCS_EXT_RGBA;
    jpeg_calc_output_dimensions(&state->info);
    return state->info.output_components == 4;
}

bool ReadRows(JpegState* state, std::uint8_t* pixels, std::size_t stride) {
    if (setjmp(state->errors.jump)) return false;
    jpeg_start_decompress(&state->info);
    jpeg_decompress_struct& info = state->info;
    while (info.output_scanline < info.output_height) {
        // The file's top row goes last.
        JSAMPROW row = pixels + (info.output_height - 1 - info.output_scanline) * stride;
        if (jpeg_read_scanlines(&info, &row, 1) != 1) return false;
    }
    jpeg_finish_decompress(&info);
    return true;
}

}  // namespace

std::optional<DecodedPicture> JpegDecoder::Decode(std::span<const std::uint8_t> bytes,
                                                  const PictureLimits& limits) {
    JpegState state;
    state.info.err = jpeg_std_error(&state.errors.manager);
    state.errors.manager.error_exit = OnJpegError;
    state.errors.manager.emit_message = OnJpegMessage;
    state.errors.manager.output_message = OnJpegOutput;
    state.progress.manager.progress_monitor = OnJpegProgress;
    state.progress.maxScans = static_cast<int>(std::min<std::uint32_t>(limits.maxScans, INT_MAX));
    const long maxMemory = limits.maxBytes > static_cast<std::size_t>(std::numeric_limits<long>::max())
                               ? std::numeric_limits<long>::max()
                               : static_cast<long>(limits.maxBytes);
    if (!ReadHeader(&state, bytes.data(), static_cast<unsigned long>(bytes.size()), maxMemory))
        return std::nullopt;

    const std::optional<std::size_t> size =
        limits.PixelBytes(state.info.output_width, state.info.output_height, 4);
    if (!size) return std::nullopt;
    DecodedPicture picture;
    picture.width = static_cast<int>(state.info.output_width);
    picture.height = static_cast<int>(state.info.output_height);
    picture.format = PixelFormat::RGBA32;
    picture.pixels.resize(*size);
    if (!ReadRows(&state, picture.pixels.data(), std::size_t{state.info.output_width} * 4))
        return std::nullopt;
    return picture;
}

}  // namespace Quillane::Player
