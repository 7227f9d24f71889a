// A user data file's container: lengths, CRC and raw deflate from the file.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzInput.h"
#include "resources/userdata/UserDataContainer.h"

using namespace Quillane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Player::UserDataContainer::Unpack(Fuzz::Bytes(data, size));
    return 0;
}
