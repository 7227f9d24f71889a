#pragma once

#include <string>

#include "resources/binary/Record.h"

namespace Quillane::Player {

// One scene layer as scene data stores it.
class LayerDescription : public Record {
    QUILLANE_RECORD()

public:
    // Nodes name the layer they draw on; a layer without a name is skipped.
    std::string name;
    // How strongly camera moves act on the layer (parallax).
    float influence = 1.0f;
};

}  // namespace Quillane::Player
