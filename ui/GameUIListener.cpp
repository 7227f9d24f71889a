#include "ui/GameUIListener.h"

#include "host/Context.h"

namespace Quillane::Player::UI {
namespace {

struct ListenerSlot {
    GameUIListener* listener = nullptr;
};

}  // namespace

GameUIListener::~GameUIListener() {
    ListenerSlot& slot = Host::Context::Current().Get<ListenerSlot>();
    if (slot.listener == this) slot.listener = nullptr;
}

GameUIListener* GameUIListener::Listener() {
    return Host::Context::Current().Get<ListenerSlot>().listener;
}

void GameUIListener::Set(GameUIListener* listener) {
    Host::Context::Current().Get<ListenerSlot>().listener = listener;
}

}  // namespace Quillane::Player::UI
