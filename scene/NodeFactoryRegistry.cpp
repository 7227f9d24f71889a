#include "scene/NodeFactoryRegistry.h"

#include <typeinfo>

namespace Quillane::Player {

void NodeFactoryRegistry::Register(std::type_index kind, Scene2DNodes::INodeFactory& factory) {
    factories_.emplace(kind, &factory);
}

void NodeFactoryRegistry::Unregister(std::type_index kind, const Scene2DNodes::INodeFactory& factory) {
    const auto found = factories_.find(kind);
    if (found != factories_.end() && found->second == &factory) factories_.erase(found);
}

Scene2DNodes::INodeFactory* NodeFactoryRegistry::Find(
    const Scene2DNodes::NodeDescription& description) const {
    const auto found = factories_.find(typeid(description));
    return found == factories_.end() ? nullptr : found->second;
}

}  // namespace Quillane::Player
