// The objects of the Scene2D module: preparing them from a state's commands, building
// their node trees, keeping, pruning and destroying them between states, and their
// depth and colour.

#include <algorithm>
#include <exception>
#include <utility>

#include "host/Log.h"
#include "runtime/commands/Scene2DCommands.h"
#include "scene/MissingDescription.h"
#include "scene/Scene2D.h"

namespace Quillane::Player {

using Scene2DNodes::INodeFactory;
using Scene2DNodes::NodeDescription;
using Scene2DNodes::TransformNodeInstance;

SceneObject* Scene2D::FindObject(std::string_view objectId, std::string_view) const {
    if (objectId.empty() || !objects_) return nullptr;
    const std::unique_ptr<SceneObject>* found = objects_->Find(objectId);
    return found ? found->get() : nullptr;
}

std::shared_ptr<NodeDescription> Scene2D::FindDescription(const std::string& id) const {
    if (id.empty() || !descriptions_) return nullptr;
    const auto found = descriptions_->find(id);
    return found == descriptions_->end() ? nullptr : found->second;
}

// Walks the tree with the parent before its children. A description without a factory ends its
// branch, so nothing below it is registered or noted. Since GetChildren depends on the variables,
// a call covers only the branches chosen for those values.
void Scene2D::Preload(IResourceRegistry* registry, std::set<std::int32_t>* usedIds,
                      const std::shared_ptr<NodeDescription>& description, const VariableTable& variables) {
    if (!description) return;
    INodeFactory* factory = Scene2DGlobals::Current().factories.Find(*description);
    if (!factory) return;
    if (usedIds) usedIds->insert(InternId(description->id, true));
    if (registry) factory->Preload(*registry, *description);
    for (const auto& child : factory->GetChildren(*description, variables))
        Preload(registry, usedIds, child, variables);
}

// Recurses in step with Preload: the same factory lookup and the same GetChildren choice, so the
// nodes built are those preloaded for the same variables.
void Scene2D::BuildNode(IResourceGetter& resources, const std::shared_ptr<NodeDescription>& description,
                        TransformNodeInstance& parent, const VariableTable& variables) {
    if (!description) return;
    INodeFactory* factory = Scene2DGlobals::Current().factories.Find(*description);
    if (!factory) return;
    Scene2DNodes::Node* node = parent.FindChild(description->id);
    if (!node) {
        try {
            // A node that fails to build costs only its own branch; the siblings are still built
            // by the caller's loop.
            node = factory->Create(resources, description, parent);
        } catch (const std::exception& error) {
            Host::Log::Warning("scene node " + description->id + " was not made: " + error.what());
            return;
        }
        if (!node) return;
    } else {
        node->Show(true);
    }
    auto* group = dynamic_cast<TransformNodeInstance*>(node);
    if (!group) return;
    // Hide every child first, then let the recursion show the chosen ones again. With children a
    // and b and variables that now choose b, both are hidden and b is shown; a stays in the tree,
    // ready for reuse if the variables switch back.
    for (const auto& child : group->Children()) child->Show(false);
    for (const auto& child : factory->GetChildren(*description, variables))
        BuildNode(resources, child, *group, variables);
}

// Replays the commands in order without touching live objects. The early exit is reached only at
// an AddObject command, so a list without one gives an empty map, not none.
std::optional<Scene2D::PreparedMap> Scene2D::PrepareObjects(const CommandList& commands,
                                                            IResourceRegistry* registry) {
    PreparedMap prepared;
    for (const auto& command : commands) {
        if (!command) continue;
        if (const auto* add = CommandAs<Commands::Scene2D::AddObject>(*command, CommandMatch::Exact)) {
            if (!layerDescriptions_ || !descriptions_) return std::nullopt;
            if (add->objectID.empty()) continue;
            PreparedObject record;
            record.description = FindDescription(add->descriptionID);
            if (record.description)
                Preload(registry, &record.usedIds, record.description, record.variables);
            else
                record.description = std::make_shared<Scene2DNodes::MissingDescription>(add->descriptionID);
            prepared.Set(add->objectID, std::move(record));
        } else if (std::shared_ptr<const Commands::Scene2D::SetObjectVars> vars =
                       CommandAs<Commands::Scene2D::SetObjectVars>(command, CommandMatch::Exact)) {
            PreparedObject* record = prepared.Find(vars->objectID);
            // Variables count only for an object added earlier in the list; otherwise the command
            // is skipped.
            if (!record) continue;
            for (const auto& [name, value] : vars->variables) record->variables[name] = value;
            record->objectVariableCommands.push_back(vars);
            // Preload again with the merged variables, because they may choose other children. The
            // ids add up in usedIds: if the first values chose a and these choose b, both are kept
            // when the tree is pruned.
            Preload(registry, &record->usedIds, record->description, record->variables);
        }
    }
    return prepared;
}

// Brings the objects from the previous state to the new one: those still named are hidden and
// pruned for reuse, the others destroyed, and missing ones made hidden. Without layers or a table
// everything stays as it was.
void Scene2D::BeginCommands(Timeline&, const CommandList& commands, IResourceGetter&) {
    if (!layerDescriptions_ || !descriptions_) return;
    if (!objects_) objects_.emplace();
    for (const auto& layer : layers_) TintLayer(*layer, Host::Color::White(), 1.0f);
    // A state without objects (or without a prepared set) keeps none of the old ones.
    const PreparedMap prepared = PrepareObjects(commands, nullptr).value_or(PreparedMap());

    // The ids are copied because RemoveFromMap changes the map during the loop below.
    std::vector<std::string> present;
    present.reserve(objects_->size());
    for (const auto& [id, object] : *objects_) present.push_back(id);
    for (const std::string& id : present) {
        SceneObject* object = FindObject(id);
        if (!object) continue;
        const PreparedObject* record = prepared.Find(id);
        if (!record) {
            // Destroy comes first, since the removal gives up the map's ownership of the object.
            DestroyObject(*object);
            RemoveFromMap(id);
            continue;
        }
        object->SetShown(false);
        // Nodes whose ids the new state can use survive, so BuildNode finds them by id and does
        // not create them again.
        object->Root().PruneChildren(record->usedIds);
        if (object->imposter) object->imposter->Destroy();
        object->imposter.reset();
    }
    for (const auto& [id, record] : prepared) {
        SceneObject* object = FindObject(id);
        if (!object) {
            object = AddObject(id);
            object->SetShown(false);
        }
        object->objectVariableCommands = record.objectVariableCommands;
    }
    // Must follow the additions and removals, as the object count sets the distance between
    // layers.
    UpdateDrawOrder();
    cameraTarget = Placement{};
    SetCamera({0, 0}, 1);
}

SceneObject* Scene2D::AddObject(const std::string& objectId) {
    if (!objects_ || !cameraNode_ || objects_->Contains(objectId)) return nullptr;
    auto object = std::make_unique<SceneObject>(objectId, *cameraNode_);
    // The map owns the object; the raw pointer is taken before the move and holds until the object
    // is removed. An id already present gives nullptr and leaves its object alone.
    SceneObject* raw = object.get();
    objects_->Append(objectId, std::move(object));
    return raw;
}

// A failure is logged and swallowed so that the caller can still drop the object from the map.
void Scene2D::DestroyObject(SceneObject& object) {
    try {
        object.Destroy();
    } catch (const std::exception& error) {
        Host::Log::Error("scene object " + object.Id() + " failed to go: " + error.what());
    }
}

void Scene2D::RemoveFromMap(const std::string& objectId) {
    const std::unique_ptr<SceneObject>* found = objects_ ? objects_->Find(objectId) : nullptr;
    if (!found) return;
    // The camera node would otherwise keep every root that ever existed.
    if (cameraNode_) cameraNode_->RemoveChild((*found)->Root());
    objects_->Remove(objectId);
}

void Scene2D::UpdateDrawOrder() {
    if (!objects_) return;
    const auto n = static_cast<std::int32_t>(layers_.size());
    const auto c = static_cast<float>(objects_->size());
    // Layers lie one object count apart, while object offsets span one spacing less, so
    // neighbouring layers do not overlap. With spacing 1, two layers and three objects, the layers
    // get 6 and 3 and the objects 0, -1 and -2.
    for (std::int32_t i = 0; i < n; ++i)
        layers_[static_cast<std::size_t>(i)]->SetZ(objectZSpacing_ * c * static_cast<float>(n - i));

    order_.clear();
    for (auto& [id, object] : *objects_) order_.push_back(object.get());
    // The sort is stable, so objects with equal draw order keep their order in the map.
    std::stable_sort(order_.begin(), order_.end(), [](const SceneObject* a, const SceneObject* b) {
        return a->drawOrder_ < b->drawOrder_;
    });
    // The rank is written back, so "draw order := object count" brings an object forward.
    for (std::size_t rank = 0; rank < order_.size(); ++rank) {
        order_[rank]->drawOrder_ = static_cast<std::int32_t>(rank);
        order_[rank]->SetZ(-objectZSpacing_ * static_cast<float>(rank));
    }
}

namespace {

// Depth first in child order; groups are entered but not listed, so their own depth is left alone.
// Hidden leaves are listed too.
void CollectLeaves(const TransformNodeInstance& group, std::vector<Scene2DNodes::Node*>& leaves) {
    for (const auto& child : group.Children()) {
        if (const auto* inner = dynamic_cast<const TransformNodeInstance*>(child.get()))
            CollectLeaves(*inner, leaves);
        else
            leaves.push_back(child.get());
    }
}

}  // namespace

void Scene2D::UpdateZORder(TransformNodeInstance& root, float spacing) {
    std::vector<Scene2DNodes::Node*> leaves;
    CollectLeaves(root, leaves);
    const auto k = static_cast<float>(leaves.size());
    // Four leaves at spacing 1 get 0, -0.25, -0.5 and -0.75, short of the next object's -1. With
    // no leaves the loop does not run, so the division by zero is never reached.
    for (std::size_t i = 0; i < leaves.size(); ++i) leaves[i]->SetZ(-spacing / k * static_cast<float>(i));
}

// Layer and object tints are kept apart and multiplied only here, so changing one never loses the
// other. A red of 0.5 on both gives 0.25, and a white layer with saturation 1 leaves the object's
// tint as it is.
void Scene2D::ApplyColor(const SceneLayer& layer, SceneObject& object) {
    const Host::Color l = layer.tint_.Colour();
    const Host::Color o = object.tint_.Colour();
    object.Root().SetColor(layer.Name(), {l.r * o.r, l.g * o.g, l.b * o.b, l.a * o.a},
                           object.tint_.Saturation() * layer.tint_.Saturation());
}

void Scene2D::ApplyColor(const SceneLayer& layer) {
    if (!objects_) return;
    for (auto& [id, object] : *objects_) ApplyColor(layer, *object);
}

void Scene2D::ApplyColor(SceneObject& object) {
    for (const auto& layer : layers_) ApplyColor(*layer, object);
}

void Scene2D::BringToFront(SceneObject& object) {
    // With ranks 0, 1 and 2, the object at 0 is set to 3, sorts last and comes back as rank 2,
    // while the others move down to 0 and 1.
    object.drawOrder_ = ObjectCount();
    UpdateDrawOrder();
}

void Scene2D::BuildObject(IResourceGetter& resources, SceneObject& object,
                          const std::shared_ptr<NodeDescription>& description,
                          const VariableTable& variables) {
    BuildNode(resources, description, object.Root(), variables);
    // The whole tree is spread again because a new leaf changes the share of every other one.
    UpdateZORder(object.Root(), objectZSpacing_);
}

void Scene2D::RebuildObject(IResourceGetter& resources, SceneObject& object) {
    BuildObject(resources, object, object.description, object.variables);
    // Colour goes on after the build so that it also reaches nodes the build has just made.
    ApplyColor(object);
}

void Scene2D::TintObject(SceneObject& object, Host::Color colour, float saturation) {
    object.tint_.Set(colour, saturation);
    ApplyColor(object);
}

void Scene2D::TintObjectStep(SceneObject& object, Host::Color colour, float saturation, float t) {
    object.tint_.Step(colour, saturation, t);
    ApplyColor(object);
}

void Scene2D::TintLayer(SceneLayer& layer, Host::Color colour, float saturation) {
    layer.tint_.Set(colour, saturation);
    // Without an objects map this only stores the tint; an object picks it up when ApplyColor next
    // runs for it, as in RebuildObject.
    ApplyColor(layer);
}

void Scene2D::TintLayerStep(SceneLayer& layer, Host::Color colour, float saturation, float t) {
    // Each step recolours every object for this layer, so its cost grows with the object count.
    layer.tint_.Step(colour, saturation, t);
    ApplyColor(layer);
}

}  // namespace Quillane::Player
