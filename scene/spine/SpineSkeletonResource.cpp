/*
 * Loads a Spine character as a chain of callbacks: the skeleton text, then the atlas text, then
 * the page pictures side by side, and last the build of the atlas and skeleton assets. What one
 * step learns is kept in a shared Pending that the callbacks own together. A missing text or a
 * failed build ends the chain early with a null asset, handed over through the same CompleteOnce
 * as a finished one. The member Load runs the static Load and keeps the result in Value, which
 * Release takes apart again.
 */
#include "scene/spine/SpineSkeletonResource.h"

#include <exception>

#include "host/AsciiText.h"
#include "host/Context.h"
#include "host/Log.h"
#include "host/graphics/Graphics.h"
#include "resources/CompleteOnce.h"
#include "resources/TextureResource.h"
#include "resources/providers/ResProvider.h"

namespace Quillane::Player::Scene2DNodes {
namespace {

using Asset = SpineSkeletonResource::Asset;
using Texture = std::shared_ptr<Host::Texture2D>;

// Found by its type in the current Host::Context; SetAtlasShader writes it and Build reads it, so
// a change affects later builds and leaves finished materials alone.
struct SpineShader {
    std::shared_ptr<Host::Shader> shader;
};

// "spine/hero.png" gives "hero" and "hero.min.png" gives "hero.min". A dot in first place does not
// count as an extension, so ".png" stays whole instead of becoming empty.
std::string Stem(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos && dot > 0) name.erase(dot);
    return name;
}

// Returns null both when no shader is found, which logs nothing, and when building throws, which
// logs the reason. Exceptions stop here, so the loading callbacks still get to report a result.
Asset Build(const std::string& skeleton, const std::string& atlas, const std::vector<Texture>& textures,
            const std::string& name) {
    try {
        std::shared_ptr<Host::Shader> shader = Host::Context::Current().Get<SpineShader>().shader;
        if (!shader)
            if (Host::Graphics* graphics = Host::Graphics::Current())
                shader = graphics->Shaders().Find("Skeleton");
        if (!shader) return nullptr;
        const Host::Material material(shader);
        auto atlasAsset = Spine::SpineAtlasAsset::Build(atlas, textures, material);
        return Spine::SpineSkeletonDataAsset::Build(skeleton, std::move(atlasAsset), name);
    } catch (const std::exception& error) {
        Host::Log::Warning("Spine character " + name + " not built: " + error.what());
        return nullptr;
    }
}

// Kept alive by the callbacks that capture it, so it outlasts the Load call that made it.
struct Pending {
    std::string skeleton, atlas, name;
    std::vector<Texture> textures;
    std::size_t expected = 0;
    std::shared_ptr<CompleteOnce<Asset>> once;
};

void LoadPages(const std::shared_ptr<Pending>& pending, const std::vector<std::string>& pages) {
    // Set before the first request, since a picture that completes at once is already compared
    // with it. With three pages the callbacks see 1, 2 and 3 textures, and the third one builds.
    pending->expected = pages.size();
    // Without pages no picture callback would ever run, so the build has to happen here.
    if (pages.empty()) return (*pending->once)(Build(pending->skeleton, pending->atlas, {}, pending->name));
    for (const std::string& page : pages) {
        TextureResource::Load(page, [pending, page](Texture texture) {
            // A picture that failed becomes a 2 × 2 texture of zero bytes (4 pixels of 4 bytes).
            // Without graphics it stays null, but is still added below so that the count reaches
            // expected.
            if (!texture && Host::Graphics::Current()) {
                const std::uint8_t clear[16] = {};
                texture = Host::Texture2D::Create(2, 2, clear);
            }
            if (texture) texture->SetName(Stem(page));
            pending->textures.push_back(std::move(texture));
            if (pending->textures.size() == pending->expected)
                (*pending->once)(Build(pending->skeleton, pending->atlas, pending->textures, pending->name));
        });
    }
}

}  // namespace

void SpineSkeletonResource::SetAtlasShader(std::shared_ptr<Host::Shader> shader) {
    Host::Context::Current().Get<SpineShader>().shader = std::move(shader);
}

// For "spine/hero.atlas", the lines "", "hero.png", "size: 8,8", "", "hero2.png" give
// "spine/hero.png" and "spine/hero2.png"; the size line follows a non-blank line and is passed
// over.
std::vector<std::string> SpineSkeletonResource::PagePaths(std::string_view text,
                                                          const std::string& atlasPath) {
    std::vector<std::string_view> lines;
    std::string cleaned;
    for (const char c : text)
        if (c != '\r') cleaned.push_back(c);
    // The entries of lines are views into cleaned, which must therefore not change from here on.
    std::string_view rest = cleaned;
    while (true) {
        const std::size_t end = rest.find('\n');
        // Trimmed first, so a line of spaces or tabs counts as blank. The last line needs no
        // newline: substr with npos takes all that is left.
        lines.push_back(Host::Trim(rest.substr(0, end), " \t"));
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    const std::size_t slash = atlasPath.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string() : atlasPath.substr(0, slash + 1);
    std::vector<std::string> pages;
    bool first = true;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The first non-blank line names a page too, not only a line after a blank one.
        const bool afterBlank = i > 0 && lines[i - 1].empty();
        if (lines[i].empty()) continue;
        if (first || afterBlank) pages.push_back(folder + std::string(lines[i]));
        first = false;
    }
    return pages;
}

void SpineSkeletonResource::Load(const std::vector<std::string>& names, Completion onComplete) {
    // The callback holds this as a plain pointer, so it checks the weak pointer before touching
    // any member.
    std::weak_ptr<const bool> alive = alive_;
    Load(names, [this, alive, onComplete = std::move(onComplete)](Asset asset) {
        if (alive.expired()) return;
        // A failed load stores null and still calls onComplete, so the caller has to look at Value
        // to tell the two apart.
        Value = std::move(asset);
        if (onComplete) onComplete();
    });
}

// Works on the shared asset itself: anyone else who holds it loses the materials and textures too.
// A second call finds Value empty and does nothing.
void SpineSkeletonResource::Release() {
    if (!Value) return;
    if (Value->atlas) {
        Value->atlas->materials.clear();
        for (Texture& texture : Value->atlas->textures) TextureResource::DestroyTexture(texture);
    }
    Value.reset();
}

void SpineSkeletonResource::Load(const std::vector<std::string>& names, Loaded onLoaded) {
    auto once = std::make_shared<CompleteOnce<Asset>>(std::move(onLoaded));
    // Both paths are required; entries after the second are ignored.
    if (names.size() < 2 || names[0].empty() || names[1].empty()) return (*once)(nullptr);
    auto pending = std::make_shared<Pending>();
    pending->name = names[0];
    pending->once = once;
    // Copied because the callbacks may run after the caller's names are gone.
    const std::string atlasPath = names[1];
    ResProvider::LoadText(names[0], [pending, atlasPath](std::optional<std::string> skeleton) {
        if (!skeleton || skeleton->empty()) return (*pending->once)(nullptr);
        pending->skeleton = std::move(*skeleton);
        ResProvider::LoadText(atlasPath, [pending, atlasPath](std::optional<std::string> atlas) {
            if (!atlas || atlas->empty()) return (*pending->once)(nullptr);
            pending->atlas = std::move(*atlas);
            LoadPages(pending, PagePaths(pending->atlas, atlasPath));
        });
    });
}

}  // namespace Quillane::Player::Scene2DNodes
