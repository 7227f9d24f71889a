#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "resources/binary/Record.h"
#include "scene/Scene2DData.h"

namespace Quillane::Player {

// Reads scene data files (the binary object format) through the current resource
// provider, with the scene's record classes; the old name of the scene data record is
// still read.
class Scene2DDataLoader {
public:
    using Scene2DDataCallback = std::function<void(std::shared_ptr<Drama::Scene2DData>)>;

    // onResult gets the scene data, or none for a missing file or one that holds none. A
    // malformed file is logged as an error and gives none too, so the caller always hears
    // back.
    static void LoadScene2DData(const std::string& path, Scene2DDataCallback onResult);
    // None for none or for bytes that hold no scene data; malformed data raises
    // BinaryFormatError.
    static std::shared_ptr<Drama::Scene2DData> ParseScene2DData(
        const std::optional<std::vector<std::uint8_t>>& bytes);
    // The object for a class name the records do not know (names compared exactly).
    static std::shared_ptr<Record> CreateScene2DDataInstance(const std::string& typeName);
};

}  // namespace Quillane::Player
