#include "ui/UiTemplates.h"

#include "host/AsciiText.h"
#include "host/Context.h"
#include "host/ui/UiTemplate.h"

#include <map>

namespace Quillane::Player::UI {
namespace {

struct Loaded {
    std::string directory = QUILLANE_UI_TEMPLATE_DIR;
    std::map<std::string, std::shared_ptr<const Host::UiTemplate>, std::less<>> templates;
};

Loaded& Current() {
    return Host::Context::Current().Get<Loaded>();
}

bool IsPlainName(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name)
        if (!(Host::IsAsciiLetterOrDigit(c) || c == '_')) return false;
    return true;
}

}  // namespace

std::shared_ptr<const Host::UiTemplate> UiTemplates::Get(std::string_view name) {
    Loaded& loaded = Current();
    if (const auto found = loaded.templates.find(name); found != loaded.templates.end()) return found->second;
    std::shared_ptr<const Host::UiTemplate> tmpl;
    if (IsPlainName(name))
        tmpl = Host::UiTemplate::Load(loaded.directory + "/" + std::string(name) + ".json");
    loaded.templates.emplace(std::string(name), tmpl);
    return tmpl;
}

void UiTemplates::SetDirectory(std::string directory) {
    Loaded& loaded = Current();
    loaded.directory = std::move(directory);
    loaded.templates.clear();
}

std::string UiTemplates::Directory() {
    return Current().directory;
}

}  // namespace Quillane::Player::UI
