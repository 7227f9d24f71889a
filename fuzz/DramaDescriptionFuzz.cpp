// The server's side of a drama, "server.json" of a drama folder.
// Links: quillane_server_core
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "fuzz/FuzzInput.h"
#include "tools/server/DramaDescription.h"

using namespace Quillane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        Server::DramaDescription::Parse(Fuzz::Text(data, size));
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
