/*
 * Turns a named file into a host texture: a provider delivers the bytes, DecodeTexture runs the
 * decoder chain, and CreateTexture converts the picture where needed and uploads it. The member
 * Load wraps the static one and stores the result in Value. Failures along the way are logged or
 * passed on as a null texture, so callers have to test for null.
 */
#include "resources/TextureResource.h"

#include <exception>
#include <optional>
#include <utility>

#include "host/Log.h"
#include "host/graphics/Graphics.h"
#include "media/PictureConverter.h"
#include "media/PictureDecoderChain.h"
#include "media/PictureHeader.h"
#include "resources/CompleteOnce.h"
#include "resources/providers/ResProviders.h"

namespace Quillane::Player {
namespace {

// What a caught error says, for the log.
std::string Describe(const std::exception_ptr& error) {
    // Rethrowing is how the type behind an exception_ptr is recovered, so what() can be read.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

// Plain RGBA32 without mipmaps is uploaded as it is; anything else is converted first, and a
// picture that can't be converted gives null.
TextureResource::Texture CreateTexture(const DecodedPicture& stored) {
    std::optional<DecodedPicture> converted;
    if (stored.format != PixelFormat::RGBA32 || stored.mipmaps) {
        converted = PictureConverter::ToRgba32(stored);
        if (!converted) {
            Host::Log::Warning("texture " + stored.name + ": its pixel format can not be uploaded");
            return nullptr;
        }
    }
    // Refers either to the argument or to the local copy, so converted has to stay in scope until
    // the upload is done.
    const DecodedPicture& picture = converted ? *converted : stored;
    TextureResource::Texture texture = Host::Texture2D::Create(picture.width, picture.height, picture.pixels);
    texture->SetName(picture.name);
    return texture;
}

}  // namespace

void TextureResource::Load(const std::vector<std::string>& names, Completion onComplete) {
    const std::string name = names.empty() ? std::string() : names.front();
    Load(name, [this, alive = std::weak_ptr<const bool>(alive_),
                onComplete = std::move(onComplete)](Texture texture) {
        // Comes before any use of this: once the handle is destroyed, neither Value nor onComplete
        // is touched.
        if (alive.expired()) return;
        Value = std::move(texture);
        if (onComplete) onComplete();
    });
}

void TextureResource::Release() {
    DestroyTexture(Value);
}

void TextureResource::Load(const std::string& name, TextureCallback onLoaded, ResProvider* provider) {
    // Shared between the provider's callback and the catch block below, which may both try to
    // report a result.
    auto once = std::make_shared<CompleteOnce<Texture>>(std::move(onLoaded));
    // Held for the call, as the provider may replace the current one from its callback.
    const std::shared_ptr<ResProvider> current = provider ? nullptr : ResProviders::Current();
    try {
        ResProvider::LoadBytes(provider ? provider : current.get(), name,
                               [once, name](std::optional<ResProvider::Bytes> bytes) {
                                   (*once)(bytes ? DecodeTexture(*bytes, name) : nullptr);
                               });
    } catch (...) {
        // If the callback has already been called, the error is passed on to the caller; otherwise
        // the load itself failed and is reported as null.
        if (once->Called()) throw;
        Host::Log::Warning("texture " + name + " failed to load: " + Describe(std::current_exception()));
        (*once)(nullptr);
    }
}

TextureResource::Texture TextureResource::DecodeTexture(std::span<const std::uint8_t> bytes,
                                                        const std::string& name) {
    try {
        const std::optional<DecodedPicture> picture =
            PictureDecoderChain::Current().DecodeTexture(bytes, name);
        return picture ? CreateTexture(*picture) : nullptr;
    } catch (...) {
        Host::Log::Warning("texture " + name + " not made: " + Describe(std::current_exception()));
        return nullptr;
    }
}

void TextureResource::DestroyTexture(Texture& texture) {
    if (!texture) return;
    if (const Host::Graphics* graphics = Host::Graphics::Current()) {
        // Returns before the reset, so the caller's pointer still holds the built-in texture.
        if (texture == graphics->WhiteTexture() || texture == graphics->BlackTexture()) {
            Host::Log::Error("Tried to destroy built-in texture");
            return;
        }
    }
    // Drops this reference only; other owners of the shared_ptr keep the texture alive.
    texture.reset();
}

bool TextureResource::GetResolution(std::span<const std::uint8_t> bytes, int& width, int& height) {
    return PictureHeader::GetResolution(bytes, width, height);
}

}  // namespace Quillane::Player
