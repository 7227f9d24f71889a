// A zip story: the archive is indexed, then every entry is listed and read.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/FuzzInput.h"
#include "resources/providers/ZipResProvider.h"

using namespace Quillane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::SilenceLog();
    Player::ZipResProvider provider(Fuzz::Copy(data, size));
    std::vector<std::string> names;
    provider.ListImplementation("", [&names](std::optional<std::vector<std::string>> listed) {
        if (listed) names = std::move(*listed);
    });
    for (const std::string& name : names) provider.LoadDataImplementation(name, {});
    return 0;
}
