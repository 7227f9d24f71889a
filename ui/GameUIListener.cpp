#include "ui/GameUIListener.h"

#include "ui/UiGlobals.h"

namespace Quillane::Player::UI {
GameUIListener::~GameUIListener() {
    // Found, not made: a listener going after the context's globals has nothing to clear.
    UiGlobals* globals = UiGlobals::Find();
    if (globals != nullptr && globals->listener == this) globals->listener = nullptr;
}

GameUIListener* GameUIListener::Listener() {
    return UiGlobals::Current().listener;
}

void GameUIListener::Set(GameUIListener* listener) {
    UiGlobals::Current().listener = listener;
}

}  // namespace Quillane::Player::UI
