#pragma once

#include "host/Handle.h"

namespace Quillane::Player {

class ContentListener;
class Engine;
class GameUiSink;
class UiHitTest;

// What the story runtime keeps process-wide, in the current context: the engine instance
// and the references the app installs (the game UI, the content listener, the UI hit
// test). None of them owns its target. The module registry, which owns the modules added
// with it, keeps a slot of its own (ModuleRegistry::Current).
struct RuntimeGlobals {
    // The first engine made while there is none (or only a destroyed one).
    Host::Handle<Engine> engine;
    GameUiSink* gameUi = nullptr;
    ContentListener* listener = nullptr;
    const UiHitTest* hitTest = nullptr;

    static RuntimeGlobals& Current();
};

}  // namespace Quillane::Player
