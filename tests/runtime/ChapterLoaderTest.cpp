/*
 * Chapter files are served from memory and loaded through ChapterLoader, to pin down what becomes
 * of known, unknown, foreign, broken and missing content. The fixture makes an in-memory provider
 * the current one, each test puts bytes under a name, and LoadChapter fetches them from there and
 * hands the result to a callback. The provider answers inside the call, so tests read the
 * callback's results right after it. One test goes on to the Engine, to show that a loaded unknown
 * command still works as a jump target.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "resources/binary/BinarySerializer.h"
#include "resources/providers/ResProviders.h"
#include "runtime/ChapterLoader.h"
#include "runtime/DramaData.h"
#include "runtime/Engine.h"
#include "runtime/RuntimeRecords.h"
#include "runtime/commands/UiCommands.h"
#include "tests/resources/binary/BinaryTestSupport.h"
#include "tests/support/ChapterBuilder.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace Quillane::Player {
namespace {

using TestSupport::Object;
using List = BinaryValue::List;

// Stands in for stored files: a name found in the map gives its bytes, any other name gives
// nullopt. Both answers come before the call returns, so no waiting or pumping is needed in the
// tests.
class MemoryFiles final : public ResProvider {
public:
    void LoadDataImplementation(const std::string& name, BytesCallback onLoaded) override {
        const auto found = files.find(name);
        if (found == files.end()) {
            onLoaded(std::nullopt);
        } else {
            onLoaded(found->second);
        }
    }
    std::map<std::string, Bytes> files;
};

class ChapterLoaderTest : public Testing::EngineFixture {
protected:
    // The fixture keeps its own handle to the provider it installs, so a test can add files after
    // this point and the loader will see them.
    ChapterLoaderTest() : files(std::make_shared<MemoryFiles>()) { ResProviders::SetCurrent(files); }

    // A chapter whose one state holds a known command, one of a command class this version
    // lacks, and an object of a class outside the command namespace.
    static std::vector<std::uint8_t> NewerChapterFile() {
        // The file is built from generic values rather than records, because a record can't be
        // made for a class that doesn't exist here. 'beam' belongs to no known command, so the
        // load must also get past a member it can't place.
        const BinaryValue tree = Object(
            "Quillane.Player.Chapter",
            {{"id", "ch"},
             {"states",
              List{Object("Quillane.Player.Chapter+CommandState",
                          {{"id", "S"},
                           {"commands", List{Object("Quillane.Player.Commands.UI.HideText",
                                                    {{"id", "hide"}, {"startTime", 1.0f}}),
                                             Object("Quillane.Player.Commands.Future.Hologram",
                                                    {{"id", "holo"}, {"startTime", 2.0f}, {"beam", "wide"}}),
                                             Object("Other.Gadget", {{"id", "gadget"}})}}})}}});
        return BinarySerializer::Serialize(tree).value();
    }

    std::shared_ptr<MemoryFiles> files;
};

TEST_F(ChapterLoaderTest, AnUnknownCommandLoadsAndServesAsALabel) {
    files->files["ch.bin"] = NewerChapterFile();
    std::shared_ptr<Chapter> chapter;
    bool called = false;
    // The locals are captured by reference, which works because they outlive the call and the
    // callback runs within it.
    ChapterLoader::LoadChapter("ch.bin", [&](std::shared_ptr<Chapter> loaded) {
        called = true;
        chapter = std::move(loaded);
    });
    ASSERT_TRUE(called);
    ASSERT_TRUE(chapter);
    ASSERT_EQ(chapter->states.size(), 1u);
    const CommandList& commands = chapter->states[0]->commands;
    // All three entries keep their places: the foreign object becomes a null entry instead of
    // being dropped, so code that walks a loaded list must expect nulls.
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_NE(dynamic_cast<Commands::UI::HideText*>(commands[0].get()), nullptr);
    const auto* unknown = dynamic_cast<ChapterLoader::UnknownCommand*>(commands[1].get());
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->id, "holo");
    EXPECT_EQ(unknown->startTime, 2.0f);
    EXPECT_EQ(commands[2], nullptr) << "a class outside the commands stays an empty entry";

    // The empty entry is passed over; the unknown command is a jump target.
    Engine::SetChapter(chapter, {});
    EXPECT_TRUE(Engine::HasLabel("holo"));
    Engine::Jump("S", false, {});
    Engine::Jump("holo", false, {});
    // The jump lands on the unknown command's own start time, 2 seconds. This is why startTime has
    // to survive loading even though the command itself can't be played.
    EXPECT_EQ(Engine().CurrentTimeline().Position(), Timeline::ToMilliseconds(2.0f));
}

TEST_F(ChapterLoaderTest, OldAndUnknownClassNames) {
    // One class name as a file may carry it, and the type that must be made for it.
    struct Case {
        const char* name;
        const char* typeName;
        const TypeInfo* created;  // none: nothing made
    };
    // Old drama names are matched whole and lead to today's DramaData types. Command names are
    // matched by namespace prefix including the dot and in exact case:
    // 'Quillane.Player.Commands.Future.Hologram' becomes an UnknownCommand, while the same prefix
    // in lower case, or without anything after 'Commands', makes nothing.
    const std::vector<Case> cases = {
        {"old drama", "Quillane.Player.DramaApp.Drama", &Drama::DramaData::StaticType()},
        {"old episode", "Quillane.Player.DramaApp.Drama+Episode", &Drama::DramaData::Episode::StaticType()},
        {"old chapter record", "Quillane.Player.DramaApp.Drama+Chapter",
         &Drama::DramaData::Chapter::StaticType()},
        {"a command class", "Quillane.Player.Commands.Future.Hologram",
         &ChapterLoader::UnknownCommand::StaticType()},
        {"names compare exactly", "quillane.player.commands.Future", nullptr},
        {"the namespace alone needs its dot", "Quillane.Player.Commands", nullptr},
        {"anything else", "Quillane.Player.DramaApp.Scene2DData", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<Record> made = ChapterLoader::CreateChapterInstance(c.typeName);
        if (!c.created) {
            EXPECT_EQ(made, nullptr);
        } else {
            ASSERT_NE(made, nullptr);
            // Types are compared by address, so there must be one TypeInfo object per class.
            EXPECT_EQ(&made->GetType(), c.created);
        }
    }
}

TEST_F(ChapterLoaderTest, MissingMalformedAndForeignFilesGiveNone) {
    std::vector<std::uint8_t> truncated = NewerChapterFile();
    // Cutting the file in half leaves a beginning that looks right and a body that ends too soon.
    truncated.resize(truncated.size() / 2);
    files->files["half.bin"] = truncated;
    // This file is well formed, but its root is an episode and not a chapter.
    files->files["episode.bin"] =
        BinarySerializer::Serialize(Object("Quillane.Player.Drama.DramaData+Episode", {{"id", "e"}})).value();
    for (const char* path : {"missing.bin", "half.bin", "episode.bin", ""}) {
        SCOPED_TRACE(path);
        Testing::LogCapture log;
        int calls = 0;
        // Starts as a real chapter, so that a null afterwards proves the callback delivered null
        // and wasn't merely skipped.
        std::shared_ptr<Chapter> chapter = std::make_shared<Chapter>();
        ChapterLoader::LoadChapter(path, [&](std::shared_ptr<Chapter> loaded) {
            ++calls;
            chapter = std::move(loaded);
        });
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(chapter, nullptr);
        // Only the damaged file is worth an error. A missing file, an empty path and a root of
        // another class give null with no error logged, so callers have to test the pointer and
        // can't rely on the log.
        EXPECT_EQ(log.Texts(Host::LogLevel::Error).size(), std::string(path) == "half.bin" ? 1u : 0u);
    }
    EXPECT_EQ(ChapterLoader::ParseChapter(std::nullopt), nullptr);
}

TEST_F(ChapterLoaderTest, AChapterWrittenByOurSerializerReadsBack) {
    // Unlike the hand-built tree above, this goes through the record serializer, so writer and
    // loader are checked against each other. State order, command order and the class of a line,
    // Commands.Content, must all come back.
    auto written = Testing::ChapterBuilder("ch9")
                       .State("S", {Testing::Line("l", 1, "Ann", "Hello"), Testing::JumpTo("j", 2, "T")})
                       .State("T", {Testing::Wait("w", 0, "")})
                       .Build();
    files->files["ch9.bin"] = BinarySerializer::Serialize(*written).value();
    std::shared_ptr<Chapter> read;
    ChapterLoader::LoadChapter("ch9.bin", [&](std::shared_ptr<Chapter> loaded) { read = std::move(loaded); });
    ASSERT_TRUE(read);
    EXPECT_EQ(read->id, "ch9");
    ASSERT_EQ(read->states.size(), 2u);
    EXPECT_EQ(read->states[0]->commands[0]->GetType().FullName(), "Quillane.Player.Commands.Content");
    EXPECT_EQ(read->states[1]->commands[0]->id, "w");
}

}  // namespace
}  // namespace Quillane::Player
