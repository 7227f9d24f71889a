#pragma once

namespace Quillane::Player {

// Where the reader's volume reaches video playback. The video player puts one in the
// context's slot (Host::Context::Set<IVideoVolume> or SetUnowned); while the slot is
// empty the story's volume changes leave video sound as it is.
class IVideoVolume {
public:
    virtual ~IVideoVolume() = default;
    // The volume every video plays at, 0 to 1.
    virtual void SetGlobalVolume(float volume) = 0;

protected:
    IVideoVolume() = default;
    IVideoVolume(const IVideoVolume&) = default;
    IVideoVolume& operator=(const IVideoVolume&) = default;
};

}  // namespace Quillane::Player
