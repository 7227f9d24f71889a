// The token endpoint's JSON reply.
// Links: quillane_net
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzInput.h"
#include "net/connection/OAuthToken.h"

using namespace Quillane;
using namespace Quillane::Player::DramaApp;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    OAuthToken::Decode(Fuzz::Text(data, size));
    return 0;
}
