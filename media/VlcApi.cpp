/*
 * Fills a table of libVLC functions by name from a library opened at run time. Load gives either a
 * complete table or none: on failure api stays null, failure tells whether the library or a
 * function was missing, and message carries the text from the host's library wrapper.
 */
#include "media/VlcApi.h"

#include "host/SharedLibrary.h"

namespace Quillane::Player {
namespace {

// F is deduced from the slot, so the cast takes the type that the libVLC header declares for it.
// Nothing checks the symbol itself, so each name must be paired with its own member. On a miss the
// slot stays null.
template <class F>
bool Find(const Host::SharedLibrary& library, const char* name, F& slot, VlcApi::Loaded& result) {
    void* symbol = library.Symbol(name, result.message);
    if (!symbol) {
        result.failure = VlcApi::Failure::FunctionNotFound;
        return false;
    }
    slot = reinterpret_cast<F>(symbol);
    return true;
}

}  // namespace

VlcApi::Loaded VlcApi::Load(const std::string& libraryName) {
    Loaded result;
    std::optional<Host::SharedLibrary> opened = Host::SharedLibrary::Open(libraryName, result.message);
    if (!opened) {
        result.failure = Failure::LibraryNotFound;
        return result;
    }
    const Host::SharedLibrary& library = *opened;
    auto api = std::make_shared<VlcApi>();
    // The chain stops at the first missing name, so message speaks of that one. If libvlc_log_set
    // is absent, three slots are filled and the whole table is dropped.
    const bool found =
        Find(library, "libvlc_get_version", api->get_version, result) &&
        Find(library, "libvlc_new", api->new_instance, result) &&
        Find(library, "libvlc_release", api->release, result) &&
        Find(library, "libvlc_log_set", api->log_set, result) &&
        Find(library, "libvlc_media_new_path", api->media_new_path, result) &&
        Find(library, "libvlc_media_release", api->media_release, result) &&
        Find(library, "libvlc_media_player_new_from_media", api->media_player_new_from_media, result) &&
        Find(library, "libvlc_media_player_release", api->media_player_release, result) &&
        Find(library, "libvlc_video_set_callbacks", api->video_set_callbacks, result) &&
        Find(library, "libvlc_video_set_format_callbacks", api->video_set_format_callbacks, result) &&
        Find(library, "libvlc_audio_set_volume", api->audio_set_volume, result) &&
        Find(library, "libvlc_media_player_play", api->media_player_play, result) &&
        Find(library, "libvlc_media_player_set_pause", api->media_player_set_pause, result) &&
        Find(library, "libvlc_media_player_stop", api->media_player_stop, result) &&
        Find(library, "libvlc_media_player_get_state", api->media_player_get_state, result) &&
        Find(library, "libvlc_video_get_size", api->video_get_size, result);
    if (!found) return result;
    // The table's pointers are valid only while the library stays loaded, so this must come before
    // the table is handed out.
    opened->KeepLoaded();
    result.api = std::move(api);
    return result;
}

}  // namespace Quillane::Player
