#include "scene/LiveUpdate.h"

#include <typeinfo>
#include <utility>

#include "host/Log.h"
#include "resources/ResourceSet.h"
#include "resources/binary/BinarySerializer.h"
#include "runtime/Engine.h"
#include "scene/AnchorNode.h"
#include "scene/AnchorNodeInstance.h"
#include "scene/Scene2D.h"
#include "scene/TransformNode.h"
#include "scene/TransformNodeInstance.h"
#include "scene/VariantsNode.h"

namespace Quillane::Player {

using Scene2DNodes::Node;
using Scene2DNodes::NodeDescription;
using Scene2DNodes::TransformNodeInstance;
using DescriptionPtr = std::shared_ptr<NodeDescription>;

namespace {

template <class D>
bool BothAre(const NodeDescription& a, const NodeDescription& b) {
    return typeid(a) == typeid(D) && typeid(b) == typeid(D);
}

// x, y and scale where they differ, compared exactly.
void Place(TransformNodeInstance& node, float x, float y, float scale, float oldX, float oldY,
           float oldScale) {
    if (x != oldX) node.SetX(x);
    if (y != oldY) node.SetY(y);
    if (scale != oldScale) node.SetScale(scale);
}

TransformNodeInstance* AsGroup(Node* node) {
    return dynamic_cast<TransformNodeInstance*>(node);
}

}  // namespace

void LiveUpdate::Install(Scene2D& scene) {
    auto update = std::make_shared<LiveUpdate>(scene);
    scene.SetLiveUpdateHandler([update](Callback onFinish) { update->Run(std::move(onFinish)); });
}

LiveUpdate::LiveUpdate(Scene2D& scene) : scene_(scene) {}

void LiveUpdate::Run(Callback onFinish) {
    if (running_) {
        waiting_.push_back(std::move(onFinish));
        return;
    }
    running_ = true;
    Start(std::move(onFinish));
}

bool LiveUpdate::IsEqual(const NodeDescription& a, const NodeDescription& b) {
    if (typeid(a) != typeid(b)) return false;
    // The stored form holds every field, nested descriptions included, in their order.
    return BinarySerializer::Serialize(a) == BinarySerializer::Serialize(b);
}

bool LiveUpdate::PartialUpdate(Node* node, const DescriptionPtr& old, const DescriptionPtr& updated) {
    if (!old || !updated || old->id != updated->id) return false;
    using Scene2DNodes::AnchorNode;
    using Scene2DNodes::TransformNode;
    using Scene2DNodes::VariantsNode;
    if (BothAre<TransformNode::Description>(*old, *updated)) {
        const auto& o = static_cast<const TransformNode::Description&>(*old);
        const auto& n = static_cast<const TransformNode::Description&>(*updated);
        if (o.children.size() != n.children.size()) return false;
        TransformNodeInstance* group = AsGroup(node);
        if (group) Place(*group, n.x, n.y, n.scale, o.x, o.y, o.scale);
        for (std::size_t i = 0; i < n.children.size(); ++i) {
            Node* child = group && n.children[i] ? group->FindChild(n.children[i]->id) : nullptr;
            if (!PartialUpdate(child, o.children[i], n.children[i])) return false;
        }
        return true;
    }
    if (BothAre<VariantsNode::Description>(*old, *updated)) {
        const auto& o = static_cast<const VariantsNode::Description&>(*old);
        const auto& n = static_cast<const VariantsNode::Description&>(*updated);
        if (o.name != n.name || o.values.size() != n.values.size()) return false;
        TransformNodeInstance* group = AsGroup(node);
        for (const auto& [key, child] : n.values) {
            const DescriptionPtr* before = o.values.Find(key);
            if (!before) return false;
            Node* childNode = group && child ? group->FindChild(child->id) : nullptr;
            if (!PartialUpdate(childNode, *before, child)) return false;
        }
        return true;
    }
    if (BothAre<AnchorNode::Description>(*old, *updated)) {
        const auto& o = static_cast<const AnchorNode::Description&>(*old);
        const auto& n = static_cast<const AnchorNode::Description&>(*updated);
        if (o.layer != n.layer) return false;
        if (auto* anchor = dynamic_cast<Scene2DNodes::AnchorNodeInstance*>(node))
            Place(*anchor, n.x, n.y, n.scale, o.x, o.y, o.scale);
        return true;
    }
    return IsEqual(*old, *updated);
}

void LiveUpdate::Start(Callback onFinish) {
    Scene2D* scene = scene_.Get();
    bool wasPlaying = false;
    try {
        Scene2D::ObjectMap* objects = scene ? scene->Objects() : nullptr;
        const std::shared_ptr<DescriptionTable>& table = scene ? scene->Descriptions() : nullptr;
        std::vector<Rebuild> rebuilds;
        if (objects && table) {
            for (auto& [id, object] : *objects) {
                if (!object->description) continue;
                const auto found = table->find(object->description->id);
                if (found == table->end() || !found->second) continue;
                const DescriptionPtr& updated = found->second;
                Node* node = object->Root().FindChild(updated->id);
                if (PartialUpdate(node, object->description, updated))
                    object->description = updated;
                else
                    rebuilds.push_back({object->Id(), object->SharedRoot(), updated});
            }
        }
        if (rebuilds.empty()) return Finish(false, std::move(onFinish));

        wasPlaying = Engine::IsPlaying();
        if (wasPlaying) Engine::SetPaused(true);
        const Engine* engine = Engine::Instance();
        std::shared_ptr<ResourceSet> resources =
            engine && scene->LastResources() == engine->Resources().get() ? engine->Resources() : nullptr;
        if (!resources) return Finish(wasPlaying, std::move(onFinish));

        for (const Rebuild& rebuild : rebuilds) {
            SceneObject* object = scene->FindObject(rebuild.objectId);
            VariableTable variables;
            scene->Preload(resources.get(), nullptr, rebuild.description, variables);
            for (const auto& command : object->objectVariableCommands) {
                for (const auto& [name, value] : command->variables) variables[name] = value;
                scene->Preload(resources.get(), nullptr, rebuild.description, variables);
            }
        }
        resources->Load([this, alive = std::weak_ptr<const bool>(alive_), rebuilds, resources, wasPlaying,
                         onFinish]() mutable {
            if (alive.expired()) return;
            RebuildAll(rebuilds, resources);
            Finish(wasPlaying, std::move(onFinish));
        });
    } catch (const std::exception& error) {
        Host::Log::Error(std::string("Live update of the scene failed: ") + error.what());
        Finish(wasPlaying, std::move(onFinish));
    }
}

void LiveUpdate::RebuildAll(const std::vector<Rebuild>& rebuilds,
                            const std::shared_ptr<ResourceSet>& resources) {
    Scene2D* scene = scene_.Get();
    const Engine* engine = Engine::Instance();
    // Another state's resources: that state has built its own objects.
    if (!scene || !engine || engine->Resources() != resources) return;
    try {
        for (const Rebuild& rebuild : rebuilds) {
            SceneObject* object = scene->FindObject(rebuild.objectId);
            if (!object || object->SharedRoot() != rebuild.root.lock()) continue;
            object->description = rebuild.description;
            ObjectRootNode& root = object->Root();
            const bool shown = root.IsVisible();
            root.Destroy();
            root.Show(shown);
            scene->RebuildObject(*resources, *object);
        }
    } catch (const std::exception& error) {
        Host::Log::Error(std::string("Live update of the scene stopped while rebuilding: ") + error.what());
    }
}

void LiveUpdate::Finish(bool wasPlaying, Callback onFinish) {
    if (wasPlaying) Engine::SetPaused(false);
    if (onFinish) onFinish();
    if (waiting_.empty()) {
        running_ = false;
        return;
    }
    Callback next = std::move(waiting_.front());
    waiting_.pop_front();
    Start(std::move(next));
}

}  // namespace Quillane::Player
