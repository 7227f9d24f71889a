#include "resources/AudioResource.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string_view>
#include <utility>

#include "host/Log.h"
#include "resources/CompleteOnce.h"
#include "resources/providers/ResProvider.h"
#include "resources/providers/ResProviders.h"
#include "resources/providers/WebResProvider.h"

namespace Quillane::Player {
namespace {

bool HasPrefix(std::span<const std::uint8_t> bytes, std::string_view prefix) {
    return bytes.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), bytes.begin(),
                      [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; });
}

}  // namespace

AudioResource::Clip AudioResource::DecodeClip(std::vector<std::uint8_t> bytes, const std::string& name,
                                              bool streaming) {
    const Host::AudioFormat format = FormatOf(bytes);
    Host::AudioDecodeResult result = Host::AudioDecoder().Decode(std::move(bytes), format, name, streaming);
    // The decoder has logged why there is no clip. A failure other than bad data (a sound
    // beyond the limits, the library giving up) also gives none: raised from a load that
    // completes on a later frame it would leave the state loading for good.
    return result.status == Host::AudioDecodeStatus::Clip ? std::move(result.clip) : nullptr;
}

void AudioResource::Load(const std::vector<std::string>& names, Completion onComplete) {
    LoadClip(names, false, std::move(onComplete));
}

void AudioResource::Release() {
    Value.reset();
}

void AudioResource::LoadClip(const std::vector<std::string>& names, bool streaming, Completion onComplete) {
    const std::string name = names.empty() ? std::string() : names.front();
    LoadRuntimeAudioLoader(
        name, streaming,
        [this, alive = std::weak_ptr<const bool>(alive_), onComplete = std::move(onComplete)](Clip clip) {
            if (alive.expired()) return;
            Value = std::move(clip);
            if (onComplete) onComplete();
        });
}

void AudioResource::LoadRuntimeAudioLoader(const std::string& name, bool streaming, ClipCallback onLoaded) {
    auto once = std::make_shared<CompleteOnce<Clip>>(std::move(onLoaded));
    try {
        // Over the web a sound streams, named after its URL.
        if (auto* web = dynamic_cast<WebResProvider*>(ResProviders::Current().get())) {
            web->LoadAudio(name, [once](Clip clip) { (*once)(std::move(clip)); });
            return;
        }
        ResProvider::LoadBytes(name, [once, name, streaming](std::optional<ResProvider::Bytes> bytes) {
            (*once)(bytes ? DecodeClip(std::move(*bytes), name, streaming) : nullptr);
        });
    } catch (const std::exception& error) {
        if (once->Called()) throw;
        Host::Log::Warning("sound " + name + " failed to load: " + error.what());
        (*once)(nullptr);
    }
}

Host::AudioFormat AudioResource::FormatOf(std::span<const std::uint8_t> bytes) {
    if (HasPrefix(bytes, "OggS")) return Host::AudioFormat::OggVorbis;
    if (HasPrefix(bytes, "RIFF")) return Host::AudioFormat::Wav;
    if (HasPrefix(bytes, "FORM")) return Host::AudioFormat::Aiff;
    return Host::AudioFormat::Mp3;
}

}  // namespace Quillane::Player
