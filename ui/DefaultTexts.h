#pragma once

#include "ui/LocalizedString.h"

namespace Quillane::Player::UI {

// The texts installed at start, before any table is downloaded: the shell's own
// defaults, and English for the fixed labels of our templates, so every window reads
// well on its own. A downloaded table replaces all of them.
class DefaultTexts {
public:
    static LocalizedString::Table Table();
    static void Install() { LocalizedString::SetLanguageTable(Table()); }
};

}  // namespace Quillane::Player::UI
