/*
 * Serves templates from a cache in the context's globals and loads a missing one from the template
 * directory.
 */
#include "ui/UiTemplates.h"

#include "host/AsciiText.h"
#include "host/ui/UiTemplate.h"
#include "ui/UiGlobals.h"

#include <map>

namespace Quillane::Player::UI {
namespace {

UiGlobals::Templates& Current() {
    return UiGlobals::Current().templates;
}

// The name becomes part of a file path, so separators and dots are refused: "shop_2" passes,
// "../shop" does not.
bool IsPlainName(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name)
        if (!(Host::IsAsciiLetterOrDigit(c) || c == '_')) return false;
    return true;
}

}  // namespace

std::shared_ptr<const Host::UiTemplate> UiTemplates::Get(std::string_view name) {
    UiGlobals::Templates& loaded = Current();
    if (const auto found = loaded.loaded.find(name); found != loaded.loaded.end()) return found->second;
    std::shared_ptr<const Host::UiTemplate> tmpl;
    if (IsPlainName(name))
        tmpl = Host::UiTemplate::Load(loaded.directory + "/" + std::string(name) + ".json");
    // A refused name is stored too, as null, so later lookups find that entry and return null.
    loaded.loaded.emplace(std::string(name), tmpl);
    return tmpl;
}

void UiTemplates::SetDirectory(std::string directory) {
    UiGlobals::Templates& loaded = Current();
    loaded.directory = std::move(directory);
    // Entries are keyed by name alone, so old ones would hide the new directory's files; pointers
    // callers hold stay valid.
    loaded.loaded.clear();
}

std::string UiTemplates::Directory() {
    return Current().directory;
}

}  // namespace Quillane::Player::UI
