// A drama's XML manifest, parsed and flattened into its asset list.
// Links: quillane_net
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzInput.h"
#include "net/manifest/DramaManifest.h"

using namespace Quillane;
using namespace Quillane::Player::DramaApp;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::SilenceLog();
    if (auto manifest = DramaManifest::Parse(Fuzz::Text(data, size))) manifest->GetAssets();
    return 0;
}
