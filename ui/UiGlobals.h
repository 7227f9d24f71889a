#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/Handle.h"
#include "ui/LocalizedString.h"
#include "ui/TextBinding.h"
#include "ui/UiLayerHitTest.h"

namespace Quillane::Host {
class UiTemplate;
}  // namespace Quillane::Host

namespace Quillane::Player::UI {

class GameUIListener;
class LoadingModalUI;
class LoadingUI;

// What the game UI keeps process-wide, in the current context: the UI hit test, the
// listener of the game UI, the smallest speaker box, the loaded templates, the text table
// with its bound labels, and the loading layer's state. Members go in reverse order, so
// the loading windows asked for (callers' callbacks) are released first.
struct UiGlobals {
    struct Templates {
        std::string directory;
        std::map<std::string, std::shared_ptr<const Host::UiTemplate>, std::less<>> loaded;
    };
    struct Texts {
        std::optional<LocalizedString::Table> table;
        std::vector<TextBinding> bindings;
    };
    struct Loading {
        Host::Handle<LoadingUI> instance;
        bool screenShown = false;
        bool hudShown = false;
        std::optional<float> progress;
        std::optional<std::pair<int, int>> dataSize;
        // Windows asked for before the layer started.
        std::vector<std::function<void(LoadingModalUI&)>> windows;
    };

    UiLayerHitTest hitTest;
    // Not owned: a listener clears itself when it goes.
    GameUIListener* listener = nullptr;
    float minSpeakerWidth = 0;
    Templates templates;
    Texts texts;
    Loading loading;

    UiGlobals();
    ~UiGlobals();
    static UiGlobals& Current();
    // None while nothing in the context has asked for them.
    static UiGlobals* Find();
};

}  // namespace Quillane::Player::UI
