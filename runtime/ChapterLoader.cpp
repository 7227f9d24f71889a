/*
 * Turns the bytes of a chapter file into a Chapter and hands it to a callback. LoadChapter asks
 * the provider for the bytes, ParseChapter deserializes them, and CreateChapterInstance is the
 * hook the reader gets for class names outside the runtime records. A parsed chapter goes through
 * ChapterCheck before the callback has it, so its warnings are logged first.
 */
#include "runtime/ChapterLoader.h"

#include <exception>
#include <utility>

#include "host/Log.h"
#include "resources/binary/BinaryFormatError.h"
#include "resources/binary/BinarySerializer.h"
#include "resources/binary/RecordDeclaration.h"
#include "resources/providers/ResProvider.h"
#include "runtime/ChapterCheck.h"
#include "runtime/DramaData.h"
#include "runtime/RuntimeRecords.h"

namespace Quillane::Player {

const TypeInfo& ChapterLoader::UnknownCommand::StaticType() {
    static const TypeInfo type =
        RecordDeclaration<UnknownCommand, Command>("Quillane.Player.ChapterLoader+UnknownCommand").Build();
    return type;
}

std::shared_ptr<Record> ChapterLoader::CreateChapterInstance(const std::string& typeName) {
    // Old names go to today's records, and the nested ones need entries of their own because the
    // comparison takes the whole name.
    if (typeName == "Quillane.Player.DramaApp.Drama") return std::make_shared<Drama::DramaData>();
    if (typeName == "Quillane.Player.DramaApp.Drama+Episode")
        return std::make_shared<Drama::DramaData::Episode>();
    if (typeName == "Quillane.Player.DramaApp.Drama+Chapter")
        return std::make_shared<Drama::DramaData::Chapter>();
    // Only the prefix counts here: "Quillane.Player.Commands.Foo" becomes an UnknownCommand that
    // keeps that full name for the warning.
    if (typeName.starts_with("Quillane.Player.Commands.")) {
        auto command = std::make_shared<UnknownCommand>();
        command->SetTypeName(typeName);
        return command;
    }
    return nullptr;
}

std::shared_ptr<Chapter> ChapterLoader::ParseChapter(const std::optional<std::vector<std::uint8_t>>& bytes) {
    if (!bytes) return nullptr;
    BinaryReadOptions options;
    options.createInstance = &CreateChapterInstance;
    return BinarySerializer::Deserialize<Chapter>(*bytes, RuntimeRecords(), &options);
}

// The callback takes its own copy of the path and owns onResult, so neither depends on the
// caller's variables once this returns.
void ChapterLoader::LoadChapter(const std::string& path, ChapterCallback onResult) {
    ResProvider::LoadBytes(
        path, [path, onResult = std::move(onResult)](std::optional<ResProvider::Bytes> bytes) {
            // Stays null when the bytes are missing or malformed, and is passed on as null below.
            std::shared_ptr<Chapter> chapter;
            try {
                chapter = ParseChapter(bytes);
            } catch (const BinaryFormatError& error) {
                Host::Log::Error("chapter file " + path + " is malformed: " + error.what());
            }
            if (chapter)
                for (const std::string& problem : ChapterCheck::Problems(*chapter))
                    Host::Log::Warning(problem);
            if (onResult) onResult(std::move(chapter));
        });
}

}  // namespace Quillane::Player
