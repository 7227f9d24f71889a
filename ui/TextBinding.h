#pragma once

#include "host/Handle.h"
#include "host/ui/Label.h"
#include "ui/LocalizedString.h"

namespace Quillane::Player::UI {

// A label bound to the text table under the key it held.
struct TextBinding {
    Host::Handle<Host::Label> label;
    LocalizedString key;
};

}  // namespace Quillane::Player::UI
