/*
 * Loads a skeleton document, its atlas documents and their pictures, and builds materials from the
 * result. The member Load wraps the static one, which works out the atlas paths, empties the
 * caches if the provider changed, gets the skeleton and passes on to LoadAtlases. From there every
 * atlas runs on its own, and a shared Pending counts them down until the last one delivers the
 * character. A skeleton that cannot be read ends the load with null, while an unreadable atlas is
 * merely left out.
 */
#include "scene/dragonbones/DragonBonesResource.h"

#include <optional>

#include "host/graphics/Graphics.h"
#include "resources/CompleteOnce.h"
#include "resources/ResourceSet.h"
#include "resources/TextureResource.h"
#include "resources/providers/ResProviders.h"
#include "scene/Scene2DGlobals.h"
#include "scene/dragonbones/DragonBonesCaches.h"
#include "scene/dragonbones/DragonBonesFactory.h"
#include "scene/skeleton/JsonFields.h"

namespace Quillane::Player::Scene2DNodes {
namespace {

using Document = DragonBonesData::Document;
using Texture = std::shared_ptr<Host::Texture2D>;
using Once = CompleteOnce<std::shared_ptr<DragonBonesData>>;

// An object document, or none for missing text or anything else.
Document Parse(const std::optional<std::string>& text) {
    if (!text) return nullptr;
    // With exceptions switched off, malformed text gives a discarded value, which is not an object
    // and so fails the next test.
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) return nullptr;
    // Shared and const, so the caches and any number of loaded characters can hold the same
    // document without copies.
    return std::make_shared<const nlohmann::json>(std::move(json));
}

// Stands in for a picture that did not load: transparent, so nothing wrong is drawn.
Texture Placeholder() {
    // Without graphics no texture can be made, so an atlas may carry a null texture;
    // CreateAtlasMaterials tests for that.
    if (!Host::Graphics::Current()) return nullptr;
    // Sixteen bytes: 2 by 2 pixels of four bytes each.
    const std::uint8_t clear[16] = {};
    return Host::Texture2D::Create(2, 2, clear);
}

// The atlases of one load, kept in path order whatever order their pictures arrive in.
struct Pending {
    std::shared_ptr<DragonBonesData> result;
    // One place per path, filled by index. A place stays empty when its document could not be
    // used, and Done closes the gap: if the second of three fails, the result holds the first and
    // third.
    std::vector<std::optional<std::pair<Document, Texture>>> atlases;
    int count = 0;
    std::shared_ptr<Once> once;

    // Must be called once for each path, on success and failure alike, and only after the atlas
    // has been put in its place. A missed call would leave the load waiting for ever. The count is
    // a plain int, so completions must not run at the same time.
    void Done() {
        if (--count > 0) return;
        for (auto& atlas : atlases)
            if (atlas) result->atlases.push_back(std::move(*atlas));
        (*once)(result);
    }
};

void LoadAtlas(const std::shared_ptr<Pending>& pending, std::size_t index, const std::string& atlasPath,
               const Document& document, bool absolute) {
    const auto* image = Skeletal::JsonFields::Find(*document, "imagePath");
    // An imagePath that is not a string counts as empty.
    const std::string imagePath = image && image->is_string() ? image->get<std::string>() : std::string();
    const std::string picture = absolute ? imagePath : DragonBonesResource::PicturePath(atlasPath, imagePath);
    TextureResource::Load(picture, [pending, index, document](Texture texture) {
        if (!texture) texture = Placeholder();
        pending->atlases[index].emplace(document, std::move(texture));
        pending->Done();
    });
}

void LoadAtlases(const Document& skeleton, const std::vector<std::string>& paths, bool absolute,
                 const std::shared_ptr<Once>& once) {
    auto pending = std::make_shared<Pending>();
    pending->result = std::make_shared<DragonBonesData>();
    pending->result->armature = skeleton;
    pending->atlases.resize(paths.size());
    // Set to the full number before the first load starts. Counting up inside the loop would let a
    // callback that arrives at once bring the count to zero too early.
    pending->count = static_cast<int>(paths.size());
    pending->once = once;
    if (paths.empty()) {
        // Counts as one item, so that Done delivers a character without atlases by the usual way.
        ++pending->count;
        pending->Done();
        return;
    }
    DragonBonesCaches& caches = DragonBonesCaches::Current();
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const std::string& path = paths[i];
        // A cached document needs no test for imagePath, since only documents that have one are
        // added below.
        if (Document cached = caches.atlases.Get(path)) {
            LoadAtlas(pending, i, path, cached, absolute);
            continue;
        }
        // The path is captured by value because the caller's list may be gone by the time the text
        // arrives.
        ResProvider::LoadText(path, [pending, i, path, absolute](std::optional<std::string> text) {
            Document document = Parse(text);
            if (!document || !document->contains("imagePath")) {
                pending->Done();
                return;
            }
            if (ResourceSet::CachingEnabled()) DragonBonesCaches::Current().atlases.Add(path, document);
            LoadAtlas(pending, i, path, document, absolute);
        });
    }
}

}  // namespace

// The caches are part of the current Scene2DGlobals, so callbacks ask again instead of keeping a
// reference.
DragonBonesCaches& DragonBonesCaches::Current() {
    return Scene2DGlobals::Current().dragonBonesCaches;
}

void DragonBonesResource::Load(const std::vector<std::string>& names, Completion onComplete) {
    // The callback holds a bare this, so it must test the weak pointer before touching any member.
    // If the handle is gone, the result is dropped and onComplete is not called. After a failed
    // load onComplete does run, with a null Value.
    std::weak_ptr<const bool> alive = alive_;
    Load(names, [this, alive, onComplete = std::move(onComplete)](std::shared_ptr<DragonBonesData> data) {
        if (alive.expired()) return;
        Value = std::move(data);
        if (onComplete) onComplete();
    });
}

void DragonBonesResource::Release() {
    if (!Value) return;
    // The pictures are handed back through TextureResource; the documents may live on in the
    // caches.
    for (auto& atlas : Value->atlases) TextureResource::DestroyTexture(atlas.second);
    Value.reset();
}

// Needs at least one name, which the static Load makes sure of. An empty second name counts as no
// atlas given.
std::optional<std::vector<std::string>> DragonBonesResource::AtlasPaths(const std::vector<std::string>& names,
                                                                        bool& absolute) {
    absolute = names.size() > 1 && !names[1].empty();
    if (absolute) return std::vector<std::string>(names.begin() + 1, names.end());
    const std::string& skeleton = names.front();
    const std::size_t at = skeleton.rfind("_ske.json");
    if (at == std::string::npos) return std::nullopt;
    // Whatever follows the marker is dropped too: "chars/hero_ske.json" gives
    // "chars/hero_tex.json", and so does "chars/hero_ske.json.txt".
    return std::vector<std::string>{skeleton.substr(0, at) + "_tex.json"};
}

// "Assets/Resources/chars/hero_tex.json" with "hero.jpg" becomes "chars/hero_tex.json", then
// "chars/hero.jpg", and finally "chars/hero.png". The result ends in .png whatever the atlas says.
std::string DragonBonesResource::PicturePath(const std::string& atlasPath, const std::string& imagePath) {
    std::string path = atlasPath;
    const std::size_t resources = path.rfind("Resources");
    // The 10 skips "Resources" and the slash behind it. A path that starts with the word is left
    // whole.
    if (resources != std::string::npos && resources > 0)
        path = resources + 10 <= path.size() ? path.substr(resources + 10) : std::string();
    const std::size_t slash = path.rfind('/');
    path = slash != std::string::npos && slash > 0 ? path.substr(0, slash + 1) + imagePath : imagePath;
    // The extension is cut inside the file name only: a dot in a folder name stays.
    const std::size_t nameStart = path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1;
    const std::size_t dot = path.rfind('.');
    if (dot != std::string::npos && dot > nameStart) path.erase(dot);
    return path + ".png";
}

void DragonBonesResource::Load(const std::vector<std::string>& names, Loaded onLoaded) {
    auto once = std::make_shared<Once>(std::move(onLoaded));
    if (names.empty() || names.front().empty()) return (*once)(nullptr);
    bool absolute = false;
    std::optional<std::vector<std::string>> paths = AtlasPaths(names, absolute);
    if (!paths) return (*once)(nullptr);

    DragonBonesCaches& caches = DragonBonesCaches::Current();
    const std::shared_ptr<ResProvider> provider = ResProviders::Current();
    // A weak pointer is kept so that the caches do not hold an old provider alive. If there is no
    // provider, it counts as expired and each load starts with empty caches.
    if (!caches.providerSet || caches.provider.expired() || caches.provider.lock() != provider) {
        caches.provider = provider;
        caches.providerSet = true;
        caches.atlases.Clear();
        caches.skeletons.Clear();
    }
    const std::string& path = names.front();
    if (Document cached = caches.skeletons.Get(path)) return LoadAtlases(cached, *paths, absolute, once);
    ResProvider::LoadText(path,
                          [path, paths = std::move(*paths), absolute, once](std::optional<std::string> text) {
                              Document document = Parse(text);
                              if (!document) return (*once)(nullptr);
                              if (ResourceSet::CachingEnabled())
                                  DragonBonesCaches::Current().skeletons.Add(path, document);
                              LoadAtlases(document, paths, absolute, once);
                          });
}

std::vector<std::shared_ptr<Host::Material>> DragonBonesResource::CreateAtlasMaterials(
    const std::string& name, const std::shared_ptr<Host::Shader>& shader,
    const std::vector<std::pair<DragonBonesData::Document, std::shared_ptr<Host::Texture2D>>>& atlases) {
    std::vector<std::shared_ptr<Host::Material>> materials;
    DragonBones::DragonBonesFactory& factory = DragonBones::DragonBonesFactory::Current();
    // A material is added even when the factory returns no atlas, so materials and atlases keep
    // matching indices.
    for (const auto& [document, texture] : atlases) {
        auto material = std::make_shared<Host::Material>(shader);
        material->SetTexture("_MainTex", texture);
        if (auto atlas = factory.ParseTextureAtlasData(*document, name)) {
            // A document without a usable size takes that of its picture.
            if (atlas->Width() < 2 && texture) atlas->SetWidth(texture->Width());
            if (atlas->Height() < 2 && texture) atlas->SetHeight(texture->Height());
            // The pictures belong to the resource, which gives them up in Release.
            atlas->ownsTexture = false;
            atlas->texture = material;
        }
        materials.push_back(std::move(material));
    }
    return materials;
}

// Only drops this list's shares; a material lives on while something else holds it.
void DragonBonesResource::DestroyMaterials(std::vector<std::shared_ptr<Host::Material>>* materials) {
    if (materials) materials->clear();
}

}  // namespace Quillane::Player::Scene2DNodes
