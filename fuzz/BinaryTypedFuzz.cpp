// A story data file read into the runtime's records, as the player reads drama files.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzInput.h"
#include "resources/binary/BinaryFormatError.h"
#include "resources/binary/BinarySerializer.h"
#include "runtime/DramaData.h"
#include "runtime/RuntimeRecords.h"

using namespace Quillane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::SilenceLog();
    try {
        Player::BinarySerializer::Deserialize<Player::Drama::DramaData>(Fuzz::Bytes(data, size),
                                                                        Player::RuntimeRecords());
    } catch (const Player::BinaryFormatError&) {
        // how the reader refuses malformed data
    }
    return 0;
}
