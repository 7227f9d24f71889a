#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "host/graphics/Texture2D.h"
#include "resources/TypedResource.h"
#include "resources/providers/ResProvider.h"

namespace Quillane::Player {

// A picture file as a texture: the bytes come through a provider, the decoder chain of
// the current context recognises the format, and the picture becomes a texture of the
// current graphics named after the resource. Anything that goes wrong (no file, no
// decoder, damage, no graphics, a size the device refuses) gives none; the callback
// runs once either way.
class TextureResource : public TypedResource<std::shared_ptr<Host::Texture2D>> {
public:
    using Texture = std::shared_ptr<Host::Texture2D>;
    using TextureCallback = std::function<void(Texture)>;

    // The first name through the current provider.
    void Load(const std::vector<std::string>& names, Completion onComplete) override;
    // DestroyTexture(Value).
    void Release() override;

    // The texture of the named file, through provider or, when none is given, the current
    // one. onLoaded runs once; an error it raises itself passes to the caller.
    static void Load(const std::string& name, TextureCallback onLoaded, ResProvider* provider = nullptr);
    static Texture DecodeTexture(std::span<const std::uint8_t> bytes, const std::string& name);
    // Drops the texture; the graphics' built-in white and black ones are refused with an
    // error log and left as they are.
    static void DestroyTexture(Texture& texture);
    // The size in a JPEG or PNG header.
    static bool GetResolution(std::span<const std::uint8_t> bytes, int& width, int& height);

private:
    // Completions that arrive after the handle is gone find this expired.
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace Quillane::Player
