// The player's script of reader actions.
// Sources: tools/player/ReaderScript.cpp
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzInput.h"
#include "tools/player/ReaderScript.h"

using namespace Quillane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    Tools::ReaderScript::Parse(Fuzz::Text(data, size), error);
    return 0;
}
