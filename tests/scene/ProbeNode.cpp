/*
 * Builds two fake node kinds for scene tests and writes what the scene does to them into a shared
 * ProbeLog. A factory's Create checks or counts the request and attaches an instance to the
 * parent, and the instance then logs calls under its description's id. Factories and instances
 * hold the log by reference, so it must outlive them all. The probe also owns a real engine object
 * that can be drawn and hit, while the skeleton has none and only writes down the animations it is
 * asked to play.
 */
#include "tests/scene/ProbeNode.h"

#include <sstream>
#include <stdexcept>

#include "host/Host.h"
#include "host/graphics/Graphics.h"
#include "host/graphics/SpriteRenderer.h"
#include "resources/binary/RecordDeclaration.h"
#include "scene/TransformNodeInstance.h"
#include "tests/support/FakeFiles.h"

namespace Quillane::Testing {

using Player::Scene2DNodes::DescriptionSpan;
using Player::Scene2DNodes::Node;
using Player::Scene2DNodes::NodeDescription;
using Player::Scene2DNodes::TransformNodeInstance;

namespace {

// The engine object is held through a handle and can be gone before this node is, so methods that
// use it test Get() first and otherwise leave it alone.
class ProbeNodeInstance final : public Node {
public:
    // The base class is initialised before description_, so the id is read while the pointer still
    // holds the description, ahead of the move.
    ProbeNodeInstance(std::shared_ptr<const ProbeNode::Description> description, Host::GameObject& object,
                      ProbeLog& log)
        : Node(description->id), description_(std::move(description)), object_(object), log_(log) {}

    void SetZ(float z) override {
        if (Host::GameObject* object = object_.Get()) {
            Host::Vector3 p = object->GetTransform().LocalPosition();
            // Only z changes; x and y keep the position that Create gave the object.
            p.z = z;
            object->GetTransform().SetLocalPosition(p);
        }
    }
    void Show(bool visible) override {
        if (Host::GameObject* object = object_.Get()) object->SetActive(visible);
    }
    void SetColor(std::string_view layer, Host::Color colour, float saturation) override {
        // A call for another layer leaves no trace, so an id missing from the colour map means its
        // own layer was never coloured.
        if (layer != description_->layer) return;
        log_.colours[description_->id] = colour;
        log_.saturations[description_->id] = saturation;
    }
    void Animate(std::string_view animation, float t) override {
        std::ostringstream line;
        // Default stream formatting applies: a t of 1.0f is written as 1 and 0.5f as 0.5, which is
        // what expected strings must contain.
        line << description_->id << ' ' << animation << ' ' << t;
        log_.animations.push_back(line.str());
    }
    bool HitTest(Host::Vector2 point) override {
        Host::GameObject* object = object_.Get();
        if (!object) return false;
        // In the layer's space, whatever scale the sprite gives the object.
        const Host::Transform* layer = object->GetTransform().Parent();
        if (!layer) return false;
        const Host::Vector3 local = layer->InverseTransformPoint({point.x, point.y, 0});
        const ProbeNode::Description& d = *description_;
        // The edges count as hits: with x 100 and w 200, anything from 100 to 300 is inside, both
        // ends included.
        return local.x >= d.x && local.x <= d.x + d.w && local.y >= d.y && local.y <= d.y + d.h;
    }
    std::vector<std::string> GetLayers() override { return {description_->layer}; }
    void Update(float) override {
        // Counted before the throw, so a probe that fails on update still shows how often it was
        // called.
        ++log_.updates[description_->id];
        if (description_->throwsOnUpdate) throw std::runtime_error("probe " + description_->id + " broke");
    }
    // The count goes up on each call, so a double destroy shows in the log as 2. The handle is
    // reset at the end, so a second call does not touch the engine object again.
    void Destroy() override {
        ++log_.destroys[description_->id];
        if (Host::GameObject* object = object_.Get()) {
            object->SetActive(false);
            object->Destroy();
        }
        object_.Reset();
    }

private:
    std::shared_ptr<const ProbeNode::Description> description_;
    Host::Handle<Host::GameObject> object_;
    ProbeLog& log_;
};

// Being both a Node and an ISpineAnimationTarget lets code that looks for an animation target find
// it in the tree. Apart from PlayAnimation it keeps Node's own behaviour.
class FakeSkeleton final : public Node, public Player::Scene2DNodes::ISpineAnimationTarget {
public:
    FakeSkeleton(std::string_view id, ProbeLog& log) : Node(id), id_(id), log_(log) {}
    void PlayAnimation(std::string_view animation, std::int32_t track, float weight, float speed, float mix,
                       bool loop) override {
        std::ostringstream line;
        // Playing "hello" once on track 1 of "body", with weight 1, speed 1 and mix 0, is logged
        // as "body hello 1 1 1 0 once".
        line << id_ << ' ' << animation << ' ' << track << ' ' << weight << ' ' << speed << ' ' << mix << ' '
             << (loop ? "loop" : "once");
        log_.plays.push_back(line.str());
    }

private:
    std::string id_;
    ProbeLog& log_;
};

}  // namespace

const Player::TypeInfo& ProbeNode::Description::StaticType() {
    // Built on the first call and kept, so later calls return the same object.
    static const Player::TypeInfo type =
        Player::RecordDeclaration<Description, NodeDescription>("Quillane.Testing.ProbeNode+Description")
            .Build();
    return type;
}

const Player::TypeInfo& FakeSkeletonNode::Description::StaticType() {
    static const Player::TypeInfo type = Player::RecordDeclaration<Description, NodeDescription>(
                                             "Quillane.Testing.FakeSkeletonNode+Description")
                                             .Build();
    return type;
}

DescriptionSpan ProbeNode::GetChildren(const NodeDescription&, const Player::VariableTable&) {
    return {};
}

void ProbeNode::Preload(Player::IResourceRegistry& registry, const NodeDescription& description) {
    // A description of another kind gives null here and registers nothing, as does a probe that
    // names no file.
    const auto* probe = dynamic_cast<const Description*>(&description);
    if (probe && !probe->file.empty()) registry.Add<FakeFile>(probe->file, {});
}

// Returns null for a description of another kind or when the parent gives no layer. Creates are
// counted only after both checks, so the log holds just the probes that were really made.
Node* ProbeNode::Create(Player::IResourceGetter&, const std::shared_ptr<NodeDescription>& description,
                        TransformNodeInstance& parent) {
    auto probe = std::dynamic_pointer_cast<const Description>(description);
    if (!probe) return nullptr;
    Host::Transform* layer = parent.GetOrAdd(probe->layer);
    if (!layer) return nullptr;
    Host::GameObject& object = layer->Object().GetHost().CreateObject(probe->id, &layer->Object());
    object.SetLayer(layer->Object().Layer());
    object.GetTransform().SetLocalPosition({probe->x, probe->y, 0});
    Host::Graphics* graphics = Host::Graphics::Current();
    // Without graphics, or with a zero width or height, the object gets no renderer and keeps its
    // scale. It can still be hit, because HitTest reads the size from the description.
    if (graphics && probe->w > 0 && probe->h > 0) {
        const Host::Sprite sprite = Host::Sprite::Whole(graphics->WhiteTexture(), {0, 0}, 1);
        // The scale stretches the sprite to the wanted size: a sprite 4 units wide needs a scale
        // of 50 to cover a w of 200.
        object.GetTransform().SetLocalScale({probe->w / sprite.width, probe->h / sprite.height, 1});
        auto& renderer = object.AddComponent<Host::SpriteRenderer>();
        renderer.SetSprite(sprite);
        auto material = graphics->CreateMaterial("Image");
        // The colour is split in two: red, green and blue go to the material with an alpha of 1,
        // and the probe's alpha goes to the renderer over white.
        material->SetColor({probe->colour.r, probe->colour.g, probe->colour.b, 1});
        renderer.SetMaterial(std::move(material));
        renderer.SetColor({1, 1, 1, probe->colour.a});
    }
    ++log_.creates[probe->id];
    return TransformNodeInstance::Attach(parent, std::make_shared<ProbeNodeInstance>(probe, object, log_));
}

Node* FakeSkeletonNode::Create(Player::IResourceGetter&, const std::shared_ptr<NodeDescription>& description,
                               TransformNodeInstance& parent) {
    // Only the id is used, so there is no check of the description's kind and no layer lookup.
    ++log_.creates[description->id];
    return TransformNodeInstance::Attach(parent, std::make_shared<FakeSkeleton>(description->id, log_));
}

}  // namespace Quillane::Testing
