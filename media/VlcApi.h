#pragma once

#include <vlc/vlc.h>

#include <memory>
#include <string>

namespace Quillane::Player {

// The libVLC functions the VLC back end calls, looked up at run time so that the
// program starts (and falls back to the engine player) where libVLC is missing. Tests
// fill the table with their own functions.
struct VlcApi {
    decltype(&libvlc_get_version) get_version = nullptr;
    decltype(&libvlc_new) new_instance = nullptr;
    decltype(&libvlc_release) release = nullptr;
    decltype(&libvlc_log_set) log_set = nullptr;
    decltype(&libvlc_media_new_path) media_new_path = nullptr;
    decltype(&libvlc_media_release) media_release = nullptr;
    decltype(&libvlc_media_player_new_from_media) media_player_new_from_media = nullptr;
    decltype(&libvlc_media_player_release) media_player_release = nullptr;
    decltype(&libvlc_video_set_callbacks) video_set_callbacks = nullptr;
    decltype(&libvlc_video_set_format_callbacks) video_set_format_callbacks = nullptr;
    decltype(&libvlc_audio_set_volume) audio_set_volume = nullptr;
    decltype(&libvlc_media_player_play) media_player_play = nullptr;
    decltype(&libvlc_media_player_set_pause) media_player_set_pause = nullptr;
    decltype(&libvlc_media_player_stop) media_player_stop = nullptr;
    decltype(&libvlc_media_player_get_state) media_player_get_state = nullptr;
    decltype(&libvlc_video_get_size) video_get_size = nullptr;

    enum class Failure { None, LibraryNotFound, FunctionNotFound };
    struct Loaded {
        std::shared_ptr<const VlcApi> api;
        Failure failure = Failure::None;
        std::string message;
    };

    // Opens the library and looks every function up; a library that has them all stays
    // loaded for the life of the process (libVLC's plugins keep process-wide state), one
    // that lacks some is closed again.
    static Loaded Load(const std::string& libraryName);
};

// The context's libVLC: which library to open, the loaded table, and the availability
// answer (-1 not yet tested, 0 no, 1 yes).
struct VlcRuntime {
    static constexpr const char* kDefaultLibrary = "libvlc.so.5";

    std::string libraryName = kDefaultLibrary;
    std::shared_ptr<const VlcApi> api;
    int availability = -1;
};

}  // namespace Quillane::Player
