#pragma once

#include <map>
#include <optional>
#include <string>

#include "scene/particles/JsonFields.h"

namespace Quillane::Player::Particles {

// A sprite atlas in the JSON-hash layout: every frame of the atlas picture by name.
// Positions and sizes are pixels of the picture, y from its top.
struct AtlasData {
    struct Pos {
        float x = 0;
        float y = 0;
        static const JsonFields<Pos>& Fields();
    };
    struct Size {
        float w = 0;
        float h = 0;
        static const JsonFields<Size>& Fields();
    };
    struct PosSize {
        float x = 0;
        float y = 0;
        float w = 0;
        float h = 0;
        static const JsonFields<PosSize>& Fields();
    };
    struct Frame {
        // Where the frame lies in the picture.
        PosSize frame;
        // Stored turned by a quarter.
        bool rotated = false;
        bool trimmed = false;
        // Its w and h are the sprite's size.
        PosSize spriteSourceSize;
        Size sourceSize;
        // Fractions of the sprite's size.
        Pos pivot;
        static const JsonFields<Frame>& Fields();
    };
    struct Meta {
        // The picture, beside the atlas file unless it names a folder.
        std::string image;
        Size size;
        std::string format;
        std::string version;
        std::string scale;
        static const JsonFields<Meta>& Fields();
    };

    std::map<std::string, Frame, std::less<>> frames;
    std::optional<Meta> meta;
    static const JsonFields<AtlasData>& Fields();
};

}  // namespace Quillane::Player::Particles
