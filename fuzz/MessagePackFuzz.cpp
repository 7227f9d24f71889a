// A server reply decoded into its records: the login reply, whose records cover every
// kind of member, and the save sync reply; the first byte picks one.
// Links: quillane_net
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzInput.h"
#include "net/api/SaveSyncApi.h"
#include "net/api/StartupApi.h"
#include "net/wire/WireDecoder.h"

using namespace Quillane;
using namespace Quillane::Player::DramaApp;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const auto reply = Fuzz::Bytes(data + 1, size - 1);
    if (data[0] & 1) {
        WireDecoder::Decode<SaveSyncResponse>(reply);
    } else {
        WireDecoder::Decode<StartupResponse>(reply);
    }
    return 0;
}
