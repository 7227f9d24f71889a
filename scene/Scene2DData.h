#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "resources/binary/Record.h"
#include "scene/LayerDescription.h"
#include "scene/NodeDescription.h"

namespace Quillane::Player::Drama {

// A chapter's scene data: the canvas size, the layers back to front and every object
// description of the scene.
class Scene2DData : public Record {
    QUILLANE_RECORD()

public:
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::shared_ptr<LayerDescription>> layers;
    std::vector<std::shared_ptr<Scene2DNodes::NodeDescription>> descriptions;
};

}  // namespace Quillane::Player::Drama
