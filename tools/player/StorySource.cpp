/*
 * Opens a story by choosing a provider for the path, reading the story record's bytes through it
 * and deserializing them. Each step that fails sets error and returns none, so a returned story
 * has both its provider and its record.
 */
#include "tools/player/StorySource.h"

#include <system_error>

#include "resources/binary/BinaryFormatError.h"
#include "resources/binary/BinarySerializer.h"
#include "resources/providers/FileResProvider.h"
#include "resources/providers/ZipResProvider.h"
#include "runtime/RuntimeRecords.h"

namespace Quillane::Tools {

std::optional<StorySource> StorySource::Open(const std::filesystem::path& path, std::string& error) {
    StorySource story;
    std::error_code failure;
    // With an error_code this form does not throw; a missing or unreadable path is neither folder
    // nor file and ends in the last branch.
    const auto status = std::filesystem::status(path, failure);
    if (std::filesystem::is_directory(status)) {
        story.provider = std::make_shared<Player::FileResProvider>(path);
    } else if (std::filesystem::is_regular_file(status)) {
        auto archive = std::make_shared<Player::ZipResProvider>(path.string());
        if (!archive->IsOpen()) {
            error = "the story " + path.string() + " is neither a folder nor a readable zip archive";
            return std::nullopt;
        }
        story.provider = std::move(archive);
    } else {
        error = "no story at " + path.string();
        return std::nullopt;
    }

    std::optional<Player::ResProvider::Bytes> bytes;
    // The callback fills a local that is tested right after, so this counts on the bytes arriving
    // before LoadBytes returns.
    Player::ResProvider::LoadBytes(
        story.provider.get(), kDramaFile,
        [&bytes](std::optional<Player::ResProvider::Bytes> loaded) { bytes = std::move(loaded); });
    if (!bytes) {
        error = "the story " + path.string() + " holds no readable " + kDramaFile;
        return std::nullopt;
    }
    try {
        // Only a BinaryFormatError becomes an error line; other exceptions go on to the caller.
        story.drama =
            Player::BinarySerializer::Deserialize<Player::Drama::DramaData>(*bytes, Player::RuntimeRecords());
    } catch (const Player::BinaryFormatError& failure) {
        error = std::string("the story's ") + kDramaFile + " does not load: " + failure.what();
        return std::nullopt;
    }
    // Loading can succeed and still give a null record, which the catch above does not cover.
    if (!story.drama) {
        error = std::string("the story's ") + kDramaFile + " holds no story record";
        return std::nullopt;
    }
    return story;
}

}  // namespace Quillane::Tools
