/*
 * Recognises HEIC data and walks its nested boxes to read the picture size, which Load uses only
 * to decide whether to log that the format is unsupported.
 */
#include "media/HeicLoader.h"

#include "host/Log.h"
#include "media/ByteOrder.h"
#include "media/IsoBoxReader.h"
#include "media/PictureSignatures.h"

namespace Quillane::Player {

bool HeicLoader::IsHeic(Bytes data) {
    return PictureSignatures::IsHeic(data);
}

bool HeicLoader::GetSize(Bytes data, int& width, int& height) {
    width = 0;
    height = 0;
    std::optional<IsoBoxReader> box = IsoBoxReader::Over(data).Find("meta");
    // A "meta" box starts with four bytes of version and flags before its child boxes, as "ispe"
    // does before its numbers.
    if (box) box = box->Skip(4);
    if (box) box = box->Find("iprp");
    if (box) box = box->Find("ipco");
    if (box) box = box->Find("ispe");
    if (box) box = box->Skip(4);
    if (!box || box->length < 8) return false;
    // Width and height are four-byte big-endian numbers, and their low halves are read: 00 00 0F
    // C0 gives 4032.
    const std::optional<std::uint16_t> w = ByteOrder::Be16(data, box->offset + 2);
    const std::optional<std::uint16_t> h = ByteOrder::Be16(data, box->offset + 6);
    if (!w || !h) return false;
    width = *w;
    height = *h;
    return width > 0 && height > 0;
}

std::optional<DecodedPicture> HeicLoader::Load(Bytes data, const PictureLimits&) {
    int width = 0;
    int height = 0;
    if (!data.empty() && GetSize(data, width, height))
        Host::Log::Error("HEIC is not supported on this platform");
    return std::nullopt;
}

}  // namespace Quillane::Player
