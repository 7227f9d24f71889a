#pragma once

#include <string>

#include "runtime/Command.h"

// Commands of the music, ambient, sound-effect and voice channels.
namespace Quillane::Player::Commands::Audio {

// A command about one sound file.
class PlayCommand : public Command {
    QUILLANE_ABSTRACT_RECORD()

public:
    std::string name;
};

// Start the ambient loop, cross-fading over fadeTime.
class PlayAmbient : public PlayCommand {
    QUILLANE_RECORD()

public:
    float fadeTime = 0.0f;
};

// Start the music loop, cross-fading over fadeTime.
class PlayBGM : public PlayCommand {
    QUILLANE_RECORD()

public:
    float fadeTime = 0.0f;
};

class PlaySFX : public PlayCommand {
    QUILLANE_RECORD()
};

class PlayVoice : public PlayCommand {
    QUILLANE_RECORD()
};

// Stops every sound effect; carries its base's name like any other field.
class StopAllSFX : public PlayCommand {
    QUILLANE_RECORD()
};

// Stops every voice clip; carries its base's name like any other field.
class StopAllVoices : public PlayCommand {
    QUILLANE_RECORD()
};

class StopAmbient : public Command {
    QUILLANE_RECORD()

public:
    float fadeTime = 0.0f;
};

class StopBGM : public Command {
    QUILLANE_RECORD()

public:
    float fadeTime = 0.0f;
};

}  // namespace Quillane::Player::Commands::Audio
