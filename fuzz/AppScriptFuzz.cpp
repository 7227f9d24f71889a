// A script of reader actions for quillane-app: the player's actions and the window answers.
// Sources: tools/app/AppScript.cpp tools/player/ReaderScript.cpp
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "fuzz/FuzzInput.h"
#include "tools/app/AppScript.h"

using namespace Quillane;
using namespace Quillane::Tools;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto script = AppScript::Parse(Fuzz::Text(data, size), error);
    if (!script) return 0;
    for (const AppAction& action : *script) {
        if (action.window == AppAction::Window::Pick && action.number < 1)
            throw std::logic_error("pick below 1");
        if (action.lineNumber == 0) throw std::logic_error("an action without its line");
    }
    return 0;
}
