/*
 * Chooses which displays a DragonBones node shows from a short tag text. Show finds the target,
 * parses the text into slot prefixes with wanted values, and walks the target's slots in order.
 * The outcome is queued through SetSlotDisplay, so it becomes visible when the target next applies
 * its pending displays.
 */
#include "scene/dragonbones/DragonbonesTagsNode.h"

#include <algorithm>

#include "resources/binary/RecordDeclaration.h"
#include "scene/TransformNodeInstance.h"
#include "scene/dragonbones/DragonbonesNodeInstance.h"

namespace Quillane::Player::Scene2DNodes::Legacy {

const TypeInfo& DragonbonesTagsNode::Description::StaticType() {
    static const TypeInfo type = RecordDeclaration<Description, NodeDescription>(
                                     "Quillane.Player.Scene2DNodes.Legacy.DragonbonesTagsNode+Description")
                                     .Field<&Description::dragonbonesID>("dragonbonesID")
                                     .Field<&Description::tags>("tags")
                                     .Field<&Description::ignoreSlots>("ignoreSlots")
                                     .Build();
    return type;
}

// An item without a colon belongs to the latest key, which is "tag" at the start.
// "hat:red,blue,:x,shoe:" gives hat with red and blue, and shoe with no values; ":x" is skipped
// and leaves the key alone.
DragonbonesTagsNode::TagMap DragonbonesTagsNode::ParseTags(std::string_view tags) {
    TagMap map;
    std::string key = "tag";
    std::size_t start = 0;
    // At the last item end equals the size, so start becomes size + 1 and the loop stops. Empty
    // text makes one pass with an empty item.
    while (start <= tags.size()) {
        std::size_t end = tags.find(',', start);
        if (end == std::string_view::npos) end = tags.size();
        const std::string_view item = tags.substr(start, end - start);
        start = end + 1;
        if (item.empty() || item.front() == ':') continue;
        const std::size_t colon = item.find(':');
        if (colon == std::string_view::npos) {
            if (!map.Find(key)) map.Append(key, {});
            map.Find(key)->emplace_back(item);
            continue;
        }
        key = std::string(item.substr(0, colon));
        // A key that returns keeps its earlier values: "hat:a,shoe:b,hat:c" gives hat a and c.
        if (!map.Find(key)) map.Append(key, {});
        if (colon + 1 < item.size()) map.Find(key)->emplace_back(item.substr(colon + 1));
    }
    return map;
}

DescriptionSpan DragonbonesTagsNode::GetChildren(const NodeDescription&, const VariableTable&) {
    return {};
}

void DragonbonesTagsNode::Preload(IResourceRegistry&, const NodeDescription&) {}

Node* DragonbonesTagsNode::Create(IResourceGetter&, const std::shared_ptr<NodeDescription>& description,
                                  TransformNodeInstance& parent) {
    auto d = std::dynamic_pointer_cast<const Description>(description);
    if (!d) return nullptr;
    auto* node = TransformNodeInstance::Attach(
        parent, std::make_shared<DragonbonesTagsNodeInstance>(d, parent.Root()));
    node->Show(true);
    return node;
}

DragonbonesTagsNodeInstance::DragonbonesTagsNodeInstance(
    std::shared_ptr<const DragonbonesTagsNode::Description> description, TransformNodeInstance* root)
    : Node(description->id), desc_(std::move(description)), root_(root) {}

// Searches depth first in child order, so a node nested in an earlier group is found before a
// later sibling.
DragonbonesNodeInstance* DragonbonesTagsNodeInstance::FindAnyDB(TransformNodeInstance& node) {
    for (const auto& child : node.Children()) {
        if (auto* found = dynamic_cast<DragonbonesNodeInstance*>(child.get())) return found;
        if (auto* group = dynamic_cast<TransformNodeInstance*>(child.get()))
            if (auto* found = FindAnyDB(*group)) return found;
    }
    return nullptr;
}

DragonbonesNodeInstance* DragonbonesTagsNodeInstance::FindTarget() {
    if (target_) return target_;
    if (!root_) return nullptr;
    // With no id the first node found is used and not kept, so the search runs again at each Show.
    // A node found by id is kept.
    if (desc_->dragonbonesID.empty()) return FindAnyDB(*root_);
    target_ = dynamic_cast<DragonbonesNodeInstance*>(root_->FindNode(desc_->dragonbonesID));
    return target_;
}

void DragonbonesTagsNodeInstance::Show(bool visible) {
    // Hiding leaves the displays as they are, while each Show(true) applies the tags again.
    if (!visible) return;
    DragonbonesNodeInstance* target = FindTarget();
    if (!target) return;
    const DragonbonesNodeInstance::SlotDisplays* slots = target->GetSlotDisplays();
    if (!slots) return;
    const DragonbonesTagsNode::TagMap tags = DragonbonesTagsNode::ParseTags(desc_->tags);
    const auto& ignore = desc_->ignoreSlots;
    for (const auto& [slot, displays] : *slots) {
        if (std::find(ignore.begin(), ignore.end(), slot) != ignore.end()) continue;
        for (const auto& [key, values] : tags) {
            // The key is a prefix: "hat" covers "hat_front" too. When several keys fit one slot,
            // the last in the map decides, because its request replaces the earlier ones.
            if (!slot.starts_with(key)) continue;
            // Hiding comes first, so a key without values, or with values that fit no display,
            // leaves the slot empty.
            target->SetSlotDisplay(slot, std::nullopt);
            if (values.empty()) continue;
            for (const std::string& display : displays) {
                // A value may stand anywhere in the display name. Display order decides, not value
                // order: for "hat_red" and "hat_blue" with values blue and red, "hat_red" is
                // shown.
                const bool matches = std::any_of(values.begin(), values.end(), [&](const std::string& value) {
                    return display.find(value) != std::string::npos;
                });
                if (!matches) continue;
                target->SetSlotDisplay(slot, display);
                break;
            }
        }
    }
}

}  // namespace Quillane::Player::Scene2DNodes::Legacy
