/*
 * Parses the bundle and atlas texts with one shared template and works out where the atlas picture
 * lies.
 */
#include "scene/particles/ParticleFiles.h"

#include "host/Log.h"

namespace Quillane::Player::Particles {

void ReportWrongType(std::string_view key, std::string_view expected) {
    Host::Log::Warning("particle file: \"" + std::string(key) + "\" is not " + std::string(expected) +
                       "; the default is used");
}

namespace {

// R must be default constructible and have a static Fields() whose Read fills a record from the
// JSON object.
template <class R>
std::optional<R> Read(std::string_view text, const char* what) {
    // No exceptions: a damaged file is an answer, not an error.
    const nlohmann::json json = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    // With exceptions off, the parser reports bad text as a discarded value, which has to be
    // tested for.
    if (json.is_discarded() || !json.is_object()) {
        Host::Log::Warning(std::string("particle ") + what + " file is not a JSON object");
        return std::nullopt;
    }
    R record;
    R::Fields().Read(json, record);
    return record;
}

}  // namespace

std::optional<BundleData> ParticleFiles::ReadBundle(std::string_view text) {
    return Read<BundleData>(text, "bundle");
}

std::optional<AtlasData> ParticleFiles::ReadAtlas(std::string_view text) {
    return Read<AtlasData>(text, "atlas");
}

// For the atlas "fx/fire.json", "fire.png" gives "fx/fire.png" and "img/fire.png" stays as it is.
// An atlas path without a folder gives the image name alone.
std::string ParticleFiles::PicturePath(std::string_view atlasPath, std::string_view image) {
    if (image.find('/') != std::string_view::npos) return std::string(image);
    const std::size_t slash = atlasPath.rfind('/');
    if (slash == std::string_view::npos) return std::string(image);
    return std::string(atlasPath.substr(0, slash + 1)) + std::string(image);
}

}  // namespace Quillane::Player::Particles
