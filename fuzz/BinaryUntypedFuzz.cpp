// Any file of the binary object format read without a schema, as tbsd dumps it.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzInput.h"
#include "resources/binary/BinaryFormatError.h"
#include "resources/binary/BinarySerializer.h"

using namespace Quillane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::SilenceLog();
    try {
        if (auto value = Player::BinarySerializer::Deserialize(Fuzz::Bytes(data, size))) {
            // What was read must write back: the writer walks every value the reader made.
            Player::BinarySerializer::Serialize(*value);
        }
    } catch (const Player::BinaryFormatError&) {
        // how the reader refuses malformed data
    }
    return 0;
}
