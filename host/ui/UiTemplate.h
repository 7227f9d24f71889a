#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace Quillane::Host {

class GameObject;

// A widget tree described in a data file, made into objects as often as needed: a
// window's or a page's template. Each node has a "name", an optional "active": false, a
// "rect" (anchorMin, anchorMax, pivot, offsetMin, offsetMax as [x, y]; or "anchor", "pos"
// and "size"; "stretch": true with an optional "inset": [left, bottom, right, top];
// "scale"), optional widgets ("image", "label", "button", "toggle", "toggleGroup",
// "slider", "inputField", "dropdown" with its pop-up's "list" and "item" trees,
// "verticalLayout", "gridLayout", "mask") and "children".
class UiTemplate {
public:
    // Nullptr, with the reason logged, for text that is not such a tree.
    static std::shared_ptr<const UiTemplate> Parse(std::string_view json, std::string_view name = "template");
    // The file's tree, or nullptr (logged) when it cannot be read or parsed.
    static std::shared_ptr<const UiTemplate> Load(const std::string& path);

    const std::string& Name() const { return name_; }
    // The root's "settings": values for the components the caller adds (an empty object
    // when there are none).
    const nlohmann::json& Settings() const;
    // The tree's objects under parent (a root without one), with their local layout.
    GameObject& Instantiate(GameObject* parent) const;

    // The first object named name below root (depth first, root itself excluded), or
    // nullptr.
    static GameObject* Find(GameObject& root, std::string_view name);

    // Parse checks the tree's shape; this takes it as it is.
    UiTemplate(nlohmann::json root, std::string name) : root_(std::move(root)), name_(std::move(name)) {}

private:
    nlohmann::json root_;
    std::string name_;
};

}  // namespace Quillane::Host
