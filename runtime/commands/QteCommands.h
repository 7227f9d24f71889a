#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "resources/binary/Record.h"
#include "runtime/Command.h"

// Tapping games.
namespace Quillane::Player::Commands::QTE {

// Tap count times within time; continue at nextID on success, at failID otherwise.
class Count : public BlockingCommand {
    QUILLANE_RECORD()

public:
    std::int32_t count = 0;
    float time = 0.0f;
    std::string nextID;
    std::string failID;
};

// A rhythm game: background and mark pictures, mark position, frame pictures and their
// colours, success and failure targets.
class Rythm : public BlockingCommand {
    QUILLANE_RECORD()

public:
    // A colour with alpha; not a command.
    class Color : public Record {
        QUILLANE_RECORD()

    public:
        float r = 1.0f;
        float g = 1.0f;
        float b = 1.0f;
        float a = 1.0f;
    };

    float speed = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    std::string bkgImg;
    float markX = 0.0f;
    std::string markImg;
    std::vector<std::string> frames;
    std::shared_ptr<Color> frameColor = std::make_shared<Color>();
    std::shared_ptr<Color> framePassColor = std::make_shared<Color>();
    std::shared_ptr<Color> frameFailColor = std::make_shared<Color>();
    std::string nextID;
    std::string failID;
};

}  // namespace Quillane::Player::Commands::QTE
