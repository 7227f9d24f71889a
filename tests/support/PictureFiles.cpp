#include "tests/support/PictureFiles.h"

#include <cstdio>

#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace Quillane::Testing {
namespace {

void Append(png_structp png, png_bytep data, std::size_t size) {
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}

void Flush(png_structp) {}

[[noreturn]] void OnPngError(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

// Holds nothing with a destructor: libpng leaves it by a jump on error.
bool WritePngInto(png_structp png, png_infop info, const PictureFiles::Png* spec, png_bytepp rows, Bytes* out) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, out, Append, Flush);
    png_set_IHDR(png, info, spec->width, spec->height, spec->bitDepth, spec->colorType,
                 spec->interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (!spec->palette.empty()) {
        png_color colors[256];
        const std::size_t count = spec->palette.size() / 3;
        for (std::size_t i = 0; i < count; ++i) {
            colors[i] = {spec->palette[3 * i], spec->palette[3 * i + 1], spec->palette[3 * i + 2]};
        }
        png_set_PLTE(png, info, colors, static_cast<int>(count));
    }
    if (!spec->paletteAlpha.empty()) {
        png_set_tRNS(png, info, spec->paletteAlpha.data(), static_cast<int>(spec->paletteAlpha.size()), nullptr);
    }
    png_write_info(png, info);
    // libpng writes 16-bit samples big-endian, as the rows already hold them.
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    return true;
}

void PutLe16(Bytes& out, std::size_t at, std::uint32_t value) {
    out[at] = static_cast<std::uint8_t>(value);
    out[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

void PutLe32(Bytes& out, std::size_t at, std::uint32_t value) {
    PutLe16(out, at, value & 0xFFFF);
    PutLe16(out, at + 2, value >> 16);
}

void PutBe32(Bytes& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutChunk(Bytes& out, const char* type, const Bytes& data) {
    PutBe32(out, static_cast<std::uint32_t>(data.size()));
    Bytes typed(type, type + 4);
    typed.insert(typed.end(), data.begin(), data.end());
    out.insert(out.end(), typed.begin(), typed.end());
    PutBe32(out, static_cast<std::uint32_t>(crc32(0, typed.data(), static_cast<uInt>(typed.size()))));
}

}  // namespace

Bytes PictureFiles::WritePng(const Png& spec) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::vector<png_bytep> rows;
    for (const Bytes& row : spec.rows) rows.push_back(const_cast<png_bytep>(row.data()));
    Bytes out;
    const bool written = info && WritePngInto(png, info, &spec, rows.data(), &out);
    png_destroy_write_struct(&png, info ? &info : nullptr);
    if (!written) throw std::runtime_error("libpng could not write the test picture");
    return out;
}

Bytes PictureFiles::WriteJpeg(const Jpeg& spec) {
    // Test pictures are valid; libjpeg's default handler ends the program on a mistake.
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(spec.width);
    info.image_height = static_cast<JDIMENSION>(spec.height);
    info.input_components = spec.components;
    info.in_color_space = spec.components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    // Full-resolution colour, so flat areas keep their colour up to their edges.
    info.comp_info[0].h_samp_factor = 1;
    info.comp_info[0].v_samp_factor = 1;
    if (spec.progressive) jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    const std::size_t stride = static_cast<std::size_t>(spec.width) * spec.components;
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(spec.samples.data() + info.next_scanline * stride);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    Bytes out(buffer, buffer + size);
    std::free(buffer);
    return out;
}

Bytes PictureFiles::WriteBmp(const Bmp& spec) {
    const std::size_t pixelBytes = static_cast<std::size_t>(spec.bitsPerPixel) / 8;
    const std::size_t stride = (static_cast<std::size_t>(spec.width) * spec.bitsPerPixel + 31) / 32 * 4;
    const std::size_t pixelOffset = 14 + spec.headerSize;
    Bytes out(pixelOffset + stride * static_cast<std::size_t>(spec.height), 0);
    out[0] = 'B';
    out[1] = 'M';
    PutLe32(out, 2, static_cast<std::uint32_t>(out.size()));
    PutLe32(out, 10, static_cast<std::uint32_t>(pixelOffset));
    PutLe32(out, 14, spec.headerSize);
    if (spec.headerSize == 12) {
        PutLe16(out, 18, static_cast<std::uint32_t>(spec.width));
        PutLe16(out, 20, static_cast<std::uint32_t>(spec.height));
        PutLe16(out, 22, 1);
        PutLe16(out, 24, static_cast<std::uint32_t>(spec.bitsPerPixel));
    } else {
        PutLe32(out, 18, static_cast<std::uint32_t>(spec.width));
        PutLe32(out, 22, static_cast<std::uint32_t>(spec.topDown ? -spec.height : spec.height));
        PutLe16(out, 26, 1);
        PutLe16(out, 28, static_cast<std::uint32_t>(spec.bitsPerPixel));
        if (spec.headerSize == 124) {
            // Bit fields: A in the low byte, then B, G, R (an order no default gives).
            PutLe32(out, 30, 3);
            PutLe32(out, 54, 0xFF000000);
            PutLe32(out, 58, 0x00FF0000);
            PutLe32(out, 62, 0x0000FF00);
            PutLe32(out, 66, 0x000000FF);
        }
    }
    for (int y = 0; y < spec.height; ++y) {
        // Stored bottom row first unless top down.
        const int fileRow = spec.topDown ? y : spec.height - 1 - y;
        for (int x = 0; x < spec.width; ++x) {
            const std::uint8_t* in = spec.rgba.data() + (static_cast<std::size_t>(y) * spec.width + x) * 4;
            std::uint8_t* to = out.data() + pixelOffset + static_cast<std::size_t>(fileRow) * stride + x * pixelBytes;
            if (spec.headerSize == 124) {
                to[0] = in[3];
                to[1] = in[2];
                to[2] = in[1];
                to[3] = in[0];
            } else {
                to[0] = in[2];
                to[1] = in[1];
                to[2] = in[0];
                if (pixelBytes == 4) to[3] = in[3];
            }
        }
    }
    return out;
}

Bytes PictureFiles::PngHeaderOnly(std::uint32_t width, std::uint32_t height) {
    Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    PutBe32(header, width);
    PutBe32(header, height);
    header.insert(header.end(), {8, 6, 0, 0, 0});
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", {0x78, 0x9C, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01});
    PutChunk(out, "IEND", {});
    return out;
}

}  // namespace Quillane::Testing
