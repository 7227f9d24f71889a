#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "resources/binary/Record.h"
#include "runtime/Chapter.h"
#include "runtime/Command.h"

namespace Quillane::Player {

// Reads chapter files (the binary object format) through the current resource provider,
// and supplies objects for classes this version no longer has: the old names of the drama
// records, and commands it does not know, which keep their id and start time and serve
// as plain jump labels.
class ChapterLoader {
public:
    // What stands in for a command class this version lacks; no module plays it.
    class UnknownCommand final : public Command {
        QUILLANE_RECORD()

    public:
        // The class name the file gave (not part of the record).
        const std::string& TypeName() const { return typeName_; }
        void SetTypeName(std::string name) { typeName_ = std::move(name); }

    private:
        std::string typeName_;
    };

    using ChapterCallback = std::function<void(std::shared_ptr<Chapter>)>;

    // Reads the file by name through the current provider; onResult gets the chapter, or
    // none for a missing file or one that is not a chapter. A malformed file is logged as
    // an error and gives none too, so the caller always hears back. What ChapterCheck finds
    // in a chapter is logged as warnings, one a line.
    static void LoadChapter(const std::string& path, ChapterCallback onResult);
    // None for none or for bytes that hold no chapter; malformed data raises
    // BinaryFormatError.
    static std::shared_ptr<Chapter> ParseChapter(const std::optional<std::vector<std::uint8_t>>& bytes);
    // The object for a class name the records do not know, as chapter files need it
    // (names compared exactly); none for names it does not map.
    static std::shared_ptr<Record> CreateChapterInstance(const std::string& typeName);
};

}  // namespace Quillane::Player
