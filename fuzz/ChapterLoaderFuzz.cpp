// A chapter file as the engine loads it, unknown commands included.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzInput.h"
#include "resources/binary/BinaryFormatError.h"
#include "runtime/ChapterLoader.h"

using namespace Quillane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::SilenceLog();
    try {
        Player::ChapterLoader::ParseChapter(Fuzz::Copy(data, size));
    } catch (const Player::BinaryFormatError&) {
        // how the reader refuses malformed data
    }
    return 0;
}
