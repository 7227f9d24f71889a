/*
 * Builds a video quad below a layer of the parent group. Create checks everything it needs, makes
 * the engine object and starts the load; the object gets its mesh and material only when the
 * player reports its first frame, because the picture's size is unknown until then. The callback
 * reaches the object through a handle, and the player is shared by the playback component and the
 * node instance.
 */
#include "scene/VideoNode.h"

#include <cmath>
#include <utility>

#include "host/GameObject.h"
#include "host/Host.h"
#include "host/Log.h"
#include "host/graphics/Graphics.h"
#include "host/graphics/SpriteRenderer.h"
#include "media/NativeVideoPlayer.h"
#include "resources/VideoResource.h"
#include "resources/binary/RecordDeclaration.h"
#include "scene/QuadMeshBuilder.h"
#include "scene/TransformNodeInstance.h"
#include "scene/VideoNodeInstance.h"
#include "scene/VideoNodePlayback.h"

namespace Quillane::Player::Scene2DNodes {

// The pointer argument is unused and serves only to pick the overload for this enum.
const EnumInfo& DescribeEnum(VideoNode::SeparateAlpha*) {
    static const EnumInfo info("Quillane.Player.Scene2DNodes.VideoNode+SeparateAlpha",
                               {{"Interleaved", 0}, {"AlphaOnRight", 1}, {"AlphaOnBottom", 2}});
    return info;
}

const TypeInfo& VideoNode::Description::StaticType() {
    static const TypeInfo type =
        RecordDeclaration<Description, NodeDescription>("Quillane.Player.Scene2DNodes.VideoNode+Description")
            .Field<&Description::path>("path")
            .Field<&Description::layer>("layer")
            .Field<&Description::loop>("loop")
            .Field<&Description::x>("x")
            .Field<&Description::y>("y")
            .Field<&Description::w>("w")
            .Field<&Description::h>("h")
            .Field<&Description::r>("r")
            .Field<&Description::g>("g")
            .Field<&Description::b>("b")
            .Field<&Description::a>("a")
            .Field<&Description::separateAlpha>("separateAlpha")
            .Build();
    return type;
}

namespace {

// The player's first frame sizes and shows the quad. The player calls this once, also
// without a frame (a failed load, or a release first), and possibly after the node went:
// the object is then gone or going, and nothing is done.
void ShowFirstFrame(const NativeVideoPlayer& player, const VideoNode::Description& description,
                    const Host::Handle<Host::GameObject>& handle,
                    const std::shared_ptr<Host::Material>& material) {
    Host::GameObject* object = handle.Get();
    if (!object || object->IsDestroying()) return;
    const int videoWidth = player.GetWidth();
    const int videoHeight = player.GetHeight();
    // Besides catching a load without a picture, this keeps zero sizes out of PlaceQuad, which
    // divides by them.
    if (!player.GetTexture() || videoWidth <= 0 || videoHeight <= 0) {
        Host::Log::Warning("video " + description.path + " gave no picture");
        return;
    }
    const VideoNode::QuadRect quad = VideoNode::PlaceQuad(description, videoWidth, videoHeight);
    material->SetTexture("_MainTex", player.GetTexture());
    auto* renderer = object->GetComponent<Host::SpriteRenderer>();
    // An existing renderer is reused, so the object does not end up with two.
    if (!renderer) renderer = &object->AddComponent<Host::SpriteRenderer>();
    renderer->SetMesh(QuadMeshBuilder::BuildQuad(quad.width, quad.height));
    renderer->SetMaterial(material);
    material->SetColor({description.r, description.g, description.b, description.a});
    // The depth given by the object's ordering so far is kept.
    Host::Transform& transform = object->GetTransform();
    transform.SetLocalPosition({quad.x, quad.y, transform.LocalPosition().z});
}

}  // namespace

// Fits the quad to the picture's proportions when one side is left near zero. With both sides
// given, the rectangle is taken as it stands, even if that stretches the picture; with both
// exactly zero, it stays empty.
VideoNode::QuadRect VideoNode::PlaceQuad(const Description& description, int videoWidth, int videoHeight) {
    QuadRect quad{description.x, description.y, description.w, description.h};
    const auto vw = static_cast<float>(videoWidth);
    const auto vh = static_cast<float>(videoHeight);
    // With h = 1080 and a 1280 by 720 video the width is 1080 / 720 * 1280 = 1920. Here x means
    // the middle, so half the width is taken off: 960 becomes 0.
    if (std::fabs(description.w) < 0.01f) {
        quad.width = description.h / vh * vw;
        quad.x = quad.x - quad.width / 2;
    }
    // The same for the height, with y as the middle. The tests read the description, not quad, so
    // a width derived above does not influence this one.
    if (std::fabs(description.h) < 0.01f) {
        quad.height = description.w / vw * vh;
        quad.y = quad.y - quad.height / 2;
    }
    return quad;
}

// A video is a leaf of the node tree.
DescriptionSpan VideoNode::GetChildren(const NodeDescription&, const VariableTable&) {
    return {};
}

// Uses the same path and empty options as the Get in Create, so that the lookup there asks for
// what was registered here.
void VideoNode::Preload(IResourceRegistry& registry, const NodeDescription& description) {
    const auto* video = dynamic_cast<const Description*>(&description);
    if (video && !video->path.empty()) registry.Add<VideoResource>(video->path, {});
}

Node* VideoNode::Create(IResourceGetter& resources, const std::shared_ptr<NodeDescription>& description,
                        TransformNodeInstance& parent) {
    auto video = std::dynamic_pointer_cast<const Description>(description);
    if (!video) return nullptr;
    // The checks from here to the material come before the video's own object is created, so these
    // early returns have no such object to clean up.
    Host::Transform* layer = parent.GetOrAdd(video->layer);
    if (!layer) return nullptr;
    const auto data = resources.Get<std::shared_ptr<const VideoData>>(video->path, {});
    if (!data) return nullptr;

    Host::Graphics* graphics = Host::Graphics::Current();
    std::shared_ptr<Host::Material> material = graphics ? graphics->CreateMaterial(_shader) : nullptr;
    if (!material) {
        Host::Log::Warning("video " + video->path + " has no material of shader " + _shader);
        return nullptr;
    }
    material->SetInt("_SrcBlend", 5);
    material->SetInt("_DstBlend", 10);
    material->SetInt("_BlendOp", 0);
    // The two split layouts turn on the same keyword and differ only in the vector; Interleaved
    // leaves both untouched.
    if (video->separateAlpha == SeparateAlpha::AlphaOnRight) {
        material->EnableKeyword("SEPARATE_ALPHA");
        material->SetVector("_AlphaOffset", {0.5f, 1, 0.5f, 0});
    } else if (video->separateAlpha == SeparateAlpha::AlphaOnBottom) {
        material->EnableKeyword("SEPARATE_ALPHA");
        material->SetVector("_AlphaOffset", {1, 0.5f, 0, 0.5f});
    }

    Host::GameObject& under = layer->Object();
    Host::GameObject& object = under.GetHost().CreateObject(video->id, &under);
    // The new object takes the engine layer of the one it hangs under, so cameras that select by
    // layer treat both alike.
    object.SetLayer(under.Layer());
    const Host::Handle<Host::GameObject> handle(object);

    // The callback must not hold this shared pointer: the player owns the callback, and the two
    // would keep each other alive. The description and material are held by value, since the first
    // frame may come after Create has returned.
    auto player = std::make_shared<NativeVideoPlayer>();
    // The player owns the callback and alone calls it, so the raw reference stays valid.
    const NativeVideoPlayer& self = *player;
    if (!player->Load(data->bytes, video->loop,
                      [&self, video, handle, material] { ShowFirstFrame(self, *video, handle, material); })) {
        // The object exists already when Load fails, so it is switched off and destroyed here. A
        // callback that still arrives finds it gone or going and leaves it alone.
        object.SetActive(false);
        object.Destroy();
        return nullptr;
    }
    // Playing from here on while the object is active in the hierarchy.
    object.AddComponent<VideoNodePlayback>(player);
    // The playback component has its own share of the player by now, so the local one can be moved
    // into the node instance.
    return TransformNodeInstance::Attach(
        parent, std::make_shared<VideoNodeInstance>(video->id, std::move(player), object));
}

}  // namespace Quillane::Player::Scene2DNodes
