/*
 * Fetches the bytes of a scene data file, decodes them with the scene's record classes and hands
 * the result to a callback. Decoding runs inside the load callback, where a format error is logged
 * and becomes an empty result.
 */
#include "scene/Scene2DDataLoader.h"

#include <utility>

#include "host/Log.h"
#include "resources/binary/BinaryFormatError.h"
#include "resources/binary/BinarySerializer.h"
#include "resources/providers/ResProvider.h"
#include "scene/SceneRecords.h"

namespace Quillane::Player {

std::shared_ptr<Record> Scene2DDataLoader::CreateScene2DDataInstance(const std::string& typeName) {
    if (typeName == "Quillane.Player.DramaApp.Scene2DData") return std::make_shared<Drama::Scene2DData>();
    return nullptr;
}

std::shared_ptr<Drama::Scene2DData> Scene2DDataLoader::ParseScene2DData(
    const std::optional<std::vector<std::uint8_t>>& bytes) {
    if (!bytes) return nullptr;
    BinaryReadOptions options;
    options.createInstance = &CreateScene2DDataInstance;
    return BinarySerializer::Deserialize<Drama::Scene2DData>(*bytes, SceneRecords(), &options);
}

void Scene2DDataLoader::LoadScene2DData(const std::string& path, Scene2DDataCallback onResult) {
    ResProvider::LoadBytes(
        path, [path, onResult = std::move(onResult)](std::optional<ResProvider::Bytes> bytes) {
            // Declared outside the try so that it stays null when parsing throws, and the callback
            // below still runs.
            std::shared_ptr<Drama::Scene2DData> data;
            try {
                data = ParseScene2DData(bytes);
            } catch (const BinaryFormatError& error) {
                Host::Log::Error("scene data file " + path + " is malformed: " + error.what());
            }
            // Called outside the try, so an exception from the receiver is not reported as a
            // malformed file.
            if (onResult) onResult(std::move(data));
        });
}

}  // namespace Quillane::Player
