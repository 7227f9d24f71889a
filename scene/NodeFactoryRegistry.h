#pragma once

#include <typeindex>
#include <unordered_map>

#include "scene/INodeFactory.h"

namespace Quillane::Player {

// Which factory serves which description kind: the exact class of a description, never
// a base of it. The first factory registered for a kind keeps it.
class NodeFactoryRegistry {
public:
    void Register(std::type_index kind, Scene2DNodes::INodeFactory& factory);
    // Only the registered factory itself removes its entry.
    void Unregister(std::type_index kind, const Scene2DNodes::INodeFactory& factory);
    // The factory of the description's exact kind, or nullptr.
    Scene2DNodes::INodeFactory* Find(const Scene2DNodes::NodeDescription& description) const;
    std::size_t Size() const { return factories_.size(); }

private:
    std::unordered_map<std::type_index, Scene2DNodes::INodeFactory*> factories_;
};

}  // namespace Quillane::Player
