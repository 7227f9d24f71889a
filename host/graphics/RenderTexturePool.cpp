/*
 * Textures move between two lists: Get takes a match from the free list or makes a new one and
 * records it as lent, and Release moves it back. The lent list shares ownership, so a texture that
 * is not returned lives as long as the pool.
 */
#include "host/graphics/RenderTexturePool.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Quillane::Host {

std::shared_ptr<RenderTexture> RenderTexturePool::Get(int width, int height, TextureFormat format) {
    if (width < 1 || height < 1) {
        throw std::invalid_argument("temporary render texture " + std::to_string(width) + "x" +
                                    std::to_string(height));
    }
    // Capped before the search, so a repeated request for 5000x100 finds the 4096x100 texture made
    // earlier.
    width = std::min(width, MaxSize);
    height = std::min(height, MaxSize);
    const auto match =
        std::find_if(free_.begin(), free_.end(), [&](const std::shared_ptr<RenderTexture>& texture) {
            return texture->Width() == width && texture->Height() == height && texture->Format() == format;
        });
    std::shared_ptr<RenderTexture> texture;
    if (match != free_.end()) {
        texture = *match;
        free_.erase(match);
    } else {
        texture = std::make_shared<RenderTexture>(device_, width, height, format);
    }
    lent_.push_back(texture);
    return texture;
}

void RenderTexturePool::Release(const std::shared_ptr<RenderTexture>& texture) {
    const auto found = std::find(lent_.begin(), lent_.end(), texture);
    // Also stops a second release from putting one texture on the free list twice.
    if (!texture || found == lent_.end()) return;
    lent_.erase(found);
    if (free_.size() >= KeptFree) free_.erase(free_.begin());
    free_.push_back(texture);
}

}  // namespace Quillane::Host
