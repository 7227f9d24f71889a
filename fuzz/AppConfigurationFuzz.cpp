// The app's configuration file: a JSON object with the server's addresses and the package.
// Sources: app/AppConfiguration.cpp
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "app/AppConfiguration.h"
#include "fuzz/FuzzInput.h"

using namespace Quillane;
using namespace Quillane::Player::DramaApp;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto config = AppConfiguration::Parse(Fuzz::Text(data, size), error);
    if (config ? !error.empty() : error.empty()) throw std::logic_error("a result and an error disagree");
    if (config && (config->apiUrl.empty() || config->package.empty()))
        throw std::logic_error("a required key empty");
    if (error.find('\n') != std::string::npos) throw std::logic_error("an error of more than one line");
    return 0;
}
