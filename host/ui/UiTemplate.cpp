/*
 * Builds trees of widget objects from JSON. Load reads a file and hands its text to Parse, which
 * checks the nesting and keeps the JSON itself as the template. Instantiate walks that JSON anew
 * on each call, and for each node Make creates an object, gives it a UiRect and adds the widgets
 * whose keys are present. Nothing is written back to the template, so one template can serve many
 * instances. Parse and Load report failure by logging and returning nullptr.
 */
#include "host/ui/UiTemplate.h"

#include "host/GameObject.h"
#include "host/Host.h"
#include "host/Log.h"
#include "host/ui/Button.h"
#include "host/ui/Dropdown.h"
#include "host/ui/GridLayout.h"
#include "host/ui/Image.h"
#include "host/ui/InputField.h"
#include "host/ui/Label.h"
#include "host/ui/RectMask.h"
#include "host/ui/RichText.h"
#include "host/ui/Slider.h"
#include "host/ui/Toggle.h"
#include "host/ui/ToggleGroup.h"
#include "host/ui/UiRect.h"
#include "host/ui/VerticalLayout.h"

#include <fstream>
#include <sstream>

namespace Quillane::Host {
namespace {

using nlohmann::json;

// A missing key, a value that is not a list, or a list of another length gives the fallback; the
// two elements themselves must be numbers.
Vector2 Pair(const json& node, const char* key, Vector2 fallback) {
    const auto found = node.find(key);
    if (found == node.end() || !found->is_array() || found->size() != 2) return fallback;
    return {(*found)[0].get<float>(), (*found)[1].get<float>()};
}

// Falls back when the key is missing, is not a string, or holds text that ParseColor cannot read.
Color ColorOf(const json& node, Color fallback) {
    const auto found = node.find("color");
    if (found == node.end() || !found->is_string()) return fallback;
    return RichText::ParseColor(found->get<std::string>()).value_or(fallback);
}

// The order decides which key wins: "stretch" sets all anchors and offsets, the single keys then
// replace what they name, and "size" comes last and overwrites both offsets.
void ApplyRect(UiRect& rect, const json& node) {
    if (node.value("stretch", false)) {
        rect.Stretch();
        if (const auto inset = node.find("inset");
            inset != node.end() && inset->is_array() && inset->size() == 4) {
            rect.offsetMin = {(*inset)[0].get<float>(), (*inset)[1].get<float>()};
            // The right and top insets are negated because offsetMax is added to the far anchors:
            // [10, 20, 30, 40] gives offsetMin (10, 20) and offsetMax (-30, -40).
            rect.offsetMax = {-(*inset)[2].get<float>(), -(*inset)[3].get<float>()};
        }
    }
    // The fallback of -1 stands for "not given", so an anchor with a negative x is ignored as
    // well.
    const Vector2 anchor = Pair(node, "anchor", {-1, -1});
    if (anchor.x >= 0) rect.anchorMin = rect.anchorMax = anchor;
    rect.anchorMin = Pair(node, "anchorMin", rect.anchorMin);
    rect.anchorMax = Pair(node, "anchorMax", rect.anchorMax);
    // Must be read before "size" below, which spreads the size around this pivot.
    rect.pivot = Pair(node, "pivot", rect.pivot);
    rect.offsetMin = Pair(node, "offsetMin", rect.offsetMin);
    rect.offsetMax = Pair(node, "offsetMax", rect.offsetMax);
    if (node.contains("size")) {
        const Vector2 size = Pair(node, "size", {100, 100});
        // "pos" counts only together with "size". Size [200, 100] at pos [10, 0] with pivot 0.5
        // gives offsets (-90, -50) and (110, 50).
        const Vector2 pos = Pair(node, "pos", {0, 0});
        rect.offsetMin = {pos.x - size.x * rect.pivot.x, pos.y - size.y * rect.pivot.y};
        rect.offsetMax = {pos.x + size.x * (1 - rect.pivot.x), pos.y + size.y * (1 - rect.pivot.y)};
    }
    rect.scale = Pair(node, "scale", rect.scale);
}

void AddWidgets(GameObject& object, const json& node) {
    // A widget's settings must be a JSON object, here and for the other widgets read through
    // value(), since that call throws on other types.
    if (const auto it = node.find("image"); it != node.end()) {
        Image& image = object.AddComponent<Image>();
        image.color = ColorOf(*it, Color::White());
        image.raycastTarget = it->value("blocker", false);
        image.preserveAspect = it->value("preserveAspect", false);
    }
    if (const auto it = node.find("label"); it != node.end()) {
        Label& label = object.AddComponent<Label>();
        label.color = ColorOf(*it, Color::Black());
        label.fontSize = it->value("size", 24.0f);
        label.bold = it->value("bold", false);
        label.italic = it->value("italic", false);
        label.wrap = it->value("wrap", true);
        label.richText = it->value("rich", true);
        const std::string align = it->value("align", "left");
        // Unknown text is not an error: it means left here and top for "valign".
        label.align = align == "center"  ? TextAlign::Center
                      : align == "right" ? TextAlign::Right
                                         : TextAlign::Left;
        const std::string valign = it->value("valign", "top");
        label.verticalAlign = valign == "middle"   ? TextVerticalAlign::Middle
                              : valign == "bottom" ? TextVerticalAlign::Bottom
                                                   : TextVerticalAlign::Top;
        label.SetText(it->value("text", ""));
    }
    // The presence of the key is what counts, so "button": false still adds a Button, and
    // "toggleGroup" works the same way; "mask" below goes by its value.
    if (node.contains("button")) object.AddComponent<Button>();
    if (node.contains("toggleGroup")) object.AddComponent<ToggleGroup>();
    if (const auto it = node.find("toggle"); it != node.end()) {
        Toggle& toggle = object.AddComponent<Toggle>();
        if (it->value("group", false))
            for (GameObject* up = object.Parent(); up; up = up->Parent())
                if (ToggleGroup* group = up->GetComponent<ToggleGroup>()) {
                    toggle.SetGroup(group);
                    break;
                }
        toggle.SetIsOn(it->value("on", false), false);
    }
    if (const auto it = node.find("slider"); it != node.end()) {
        Slider& slider = object.AddComponent<Slider>();
        slider.minValue = it->value("min", 0.0f);
        slider.maxValue = it->value("max", 1.0f);
        slider.interactable = it->value("interactable", true);
        if (it->value("vertical", false)) slider.direction = Slider::Direction::BottomToTop;
        slider.SetValue(it->value("value", 0.0f), false);
    }
    if (const auto it = node.find("inputField"); it != node.end())
        object.AddComponent<InputField>().characterLimit = it->value("limit", 0);
    if (const auto it = node.find("dropdown"); it != node.end()) {
        Dropdown& dropdown = object.AddComponent<Dropdown>();
        const auto list = it->find("list");
        const auto item = it->find("item");
        // Both trees are needed; with one alone the dropdown gets no templates. They are built
        // through the constructor, not Parse, because Check has already walked them along with the
        // enclosing tree. Each holds its own copy of its JSON, and a node named "size" yields the
        // names "size list" and "size item".
        if (list != it->end() && item != it->end())
            dropdown.SetPopupTemplates(std::make_shared<const UiTemplate>(*list, object.Name() + " list"),
                                       std::make_shared<const UiTemplate>(*item, object.Name() + " item"));
    }
    if (const auto it = node.find("verticalLayout"); it != node.end()) {
        VerticalLayout& layout = object.AddComponent<VerticalLayout>();
        layout.spacing = it->value("spacing", 0.0f);
        layout.fitHeight = it->value("fitHeight", false);
        // A number here, from 0 for the top to 1 for the bottom, unlike the label's "align", which
        // is a word.
        layout.childAlignment = it->value("align", 0.0f);
        if (const auto padding = it->find("padding");
            padding != it->end() && padding->is_array() && padding->size() == 4) {
            // The order is left, right, top, bottom, which differs from the left, bottom, right,
            // top of a rect's "inset". A list of any other length is ignored and the paddings keep
            // their defaults.
            layout.paddingLeft = (*padding)[0].get<float>();
            layout.paddingRight = (*padding)[1].get<float>();
            layout.paddingTop = (*padding)[2].get<float>();
            layout.paddingBottom = (*padding)[3].get<float>();
        }
    }
    if (const auto it = node.find("gridLayout"); it != node.end()) {
        GridLayout& grid = object.AddComponent<GridLayout>();
        // The grid's own defaults serve as fallbacks, so a missing "cell" or "spacing" leaves them
        // unchanged.
        grid.cellSize = Pair(*it, "cell", grid.cellSize);
        grid.spacing = Pair(*it, "spacing", grid.spacing);
        grid.columns = it->value("columns", 0);
        grid.childAlignment = it->value("align", 0.0f);
        grid.fitHeight = it->value("fitHeight", false);
        if (const auto padding = it->find("padding");
            padding != it->end() && padding->is_array() && padding->size() == 4) {
            grid.paddingLeft = (*padding)[0].get<float>();
            grid.paddingRight = (*padding)[1].get<float>();
            grid.paddingTop = (*padding)[2].get<float>();
            grid.paddingBottom = (*padding)[3].get<float>();
        }
    }
    if (node.value("mask", false)) object.AddComponent<RectMask>();
}

// Throws on the first bad node, and Parse turns that into a logged nullptr. The root has depth 0,
// so 33 levels pass and the next one fails, which bounds the recursion in Make. Values such as
// colours and sizes are not looked at here; they are read when the tree is instantiated.
void Check(const json& node, int depth) {
    if (!node.is_object()) throw std::runtime_error("a node is not an object");
    if (depth > 32) throw std::runtime_error("nodes nest too deep");
    if (const auto children = node.find("children"); children != node.end()) {
        if (!children->is_array()) throw std::runtime_error("\"children\" is not a list");
        for (const json& child : *children) Check(child, depth + 1);
    }
    // A drop-down's pop-up list and item are trees of their own.
    if (const auto dropdown = node.find("dropdown"); dropdown != node.end() && dropdown->is_object())
        for (const char* part : {"list", "item"})
            if (const auto tree = dropdown->find(part); tree != dropdown->end()) Check(*tree, depth + 1);
}

GameObject& Make(const json& node, GameObject* parent) {
    // Dereferenced without a test, so a host must be current whenever a template is instantiated.
    Host& host = *Host::Current();
    GameObject& object = host.CreateObject(node.value("name", "node"), parent);
    // A node without "rect" still gets a UiRect, left at its defaults: centred in the parent, 100
    // by 100.
    ApplyRect(object.AddComponent<UiRect>(), node.value("rect", json::object()));
    if (const auto children = node.find("children"); children != node.end())
        for (const json& child : *children) Make(child, &object);
    AddWidgets(object, node);
    if (!node.value("active", true)) object.SetActive(false);
    return object;
}

}  // namespace

std::shared_ptr<const UiTemplate> UiTemplate::Parse(std::string_view text, std::string_view name) {
    // One handler covers both malformed JSON, for which json::parse throws, and the errors raised
    // by Check. The root is moved into the template only after it has passed.
    try {
        json root = json::parse(text);
        Check(root, 0);
        return std::make_shared<const UiTemplate>(std::move(root), std::string(name));
    } catch (const std::exception& error) {
        Log::Error("UI template " + std::string(name) + ": " + error.what());
        return nullptr;
    }
}

std::shared_ptr<const UiTemplate> UiTemplate::Load(const std::string& path) {
    // Opened as binary so the parser gets the bytes unchanged. An empty file becomes empty text,
    // which json::parse rejects, so it too ends as a logged nullptr.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error("UI template " + path + " cannot be read");
        return nullptr;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str(), path);
}

GameObject& UiTemplate::Instantiate(GameObject* parent) const {
    return Make(root_, parent);
}

const nlohmann::json& UiTemplate::Settings() const {
    // Static because a reference is returned: it must outlive the call, and all templates without
    // settings share it. A reference to real settings lives as long as its template.
    static const json empty = json::object();
    const auto found = root_.find("settings");
    return found != root_.end() && found->is_object() ? *found : empty;
}

GameObject* UiTemplate::Find(GameObject& root, std::string_view name) {
    for (GameObject* child : root.Children()) {
        // A child's name is tested before its descendants, and its whole subtree before the next
        // sibling, so a match deep in the first child beats a second child of that name.
        if (child->Name() == name) return child;
        if (GameObject* below = Find(*child, name)) return below;
    }
    return nullptr;
}

}  // namespace Quillane::Host
