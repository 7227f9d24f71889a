#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "host/audio/AudioClip.h"
#include "host/audio/AudioDecoder.h"
#include "resources/TypedResource.h"

namespace Quillane::Player {

// A sound file as a clip, decoded whole: the bytes come through the current provider, the
// first bytes tell the format, and the clip is named after the resource. A missing file or
// one the decoder refuses gives none; the completion runs once either way.
//
// Release drops the handle's share of the clip only: a source that is playing it keeps
// it, so music released with its state can still fade out.
class AudioResource : public TypedResource<std::shared_ptr<const Host::AudioClip>> {
public:
    using Clip = std::shared_ptr<const Host::AudioClip>;
    using ClipCallback = std::function<void(Clip)>;

    void Load(const std::vector<std::string>& names, Completion onComplete) override;
    void Release() override;

    // The clip of the named file through the current provider, decoded whole or while it
    // plays; onLoaded runs once, with none for a missing or undecodable file.
    static void LoadRuntimeAudioLoader(const std::string& name, bool streaming, ClipCallback onLoaded);
    // The bytes as a clip named name, in the format their first bytes tell; none for data
    // the decoder refuses (it logs why).
    static Clip DecodeClip(std::vector<std::uint8_t> bytes, const std::string& name, bool streaming);
    // "OggS" OGG Vorbis, "RIFF" WAV, "FORM" AIFF, anything else MP3.
    static Host::AudioFormat FormatOf(std::span<const std::uint8_t> bytes);

protected:
    // The first name, decoded whole or streamed, into Value.
    void LoadClip(const std::vector<std::string>& names, bool streaming, Completion onComplete);

private:
    // Completions that arrive after the handle is gone find this expired.
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace Quillane::Player
