#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Quillane::Host {
class UiTemplate;
}

namespace Quillane::Player::UI {

// Our window and screen templates by name: "<name>.json" in the template folder (the
// repository's ui/templates unless set), each read once per context.
class UiTemplates {
public:
    static std::shared_ptr<const Host::UiTemplate> Get(std::string_view name);
    static void SetDirectory(std::string directory);
    static std::string Directory();
};

}  // namespace Quillane::Player::UI
