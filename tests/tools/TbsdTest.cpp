// The tbsd tool: JSON to file and back, the packed fixture read by the typed reader,
// and the program's exit status and error line.

#include <cstdio>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "resources/binary/BinarySerializer.h"
#include "resources/binary/RecordDeclaration.h"
#include "tests/support/FileText.h"
#include "tests/support/TempDir.h"
#include "tools/tbsd/JsonValue.h"
#include "tools/tbsd/Tbsd.h"

namespace Quillane::Tools {
namespace {

using Testing::ReadFileText;

using namespace Player;
using Json = nlohmann::ordered_json;

// A typed record for the fixture's lines. startTime defaults to 9 rather than 0, so a member the
// file leaves out can be told from one that was read as zero.
class Line : public Record {
    QUILLANE_RECORD()
public:
    std::string id;
    float startTime = 9.0f;
    std::string text;
    bool shown = false;
};
// The type is built on the first call and shared by later ones. "Test.Line" and the field strings
// are the names the packed file uses, so they must match it, whatever the C++ members are called.
const TypeInfo& Line::StaticType() {
    static const TypeInfo type = RecordDeclaration<Line>("Test.Line")
                                     .Field<&Line::id>("id")
                                     .Field<&Line::startTime>("startTime")
                                     .Field<&Line::text>("text")
                                     .Field<&Line::shown>("shown")
                                     .Build();
    return type;
}

class Story : public Record {
    QUILLANE_RECORD()
public:
    std::string title;
    std::int32_t version = 0;
    float speed = 0.0f;
    // Held by pointer, so an entry that can not be built as a Line is left null and the entries
    // after it keep their index.
    std::vector<std::shared_ptr<Line>> commands;
    OrderedMap<std::string, std::string> tags;
};
const TypeInfo& Story::StaticType() {
    static const TypeInfo type = RecordDeclaration<Story>("Test.Story")
                                     .Field<&Story::title>("title")
                                     .Field<&Story::version>("version")
                                     .Field<&Story::speed>("speed")
                                     .Field<&Story::commands>("commands")
                                     .Field<&Story::tags>("tags")
                                     .Build();
    return type;
}

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // The iterators are not convertible to bytes, so the braces pick the range constructor and
    // copy the whole file. A file that does not open gives an empty vector.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What one run of the program left behind; status is -1 when it did not exit by itself.
struct ProgramRun {
    int status;
    std::string out;
    std::string err;
};

// The arguments reach the shell unquoted, so paths in them must not hold spaces or shell
// characters. Each run overwrites the same two output files, which is why their text is read
// before returning.
ProgramRun RunProgram(const Testing::TempDir& dir, const std::string& args) {
    const auto out = dir.Path() / "out.txt";
    const auto err = dir.Path() / "err.txt";
    const std::string command =
        std::string(TBSD_PROGRAM) + " " + args + " >" + out.string() + " 2>" + err.string();
    // std::system returns a wait status, not the exit code, so it has to be unpacked with the
    // macros below.
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFileText(out), ReadFileText(err)};
}

TEST(Tbsd, PackedFixtureLoadsInTheTypedReader) {
    TypeRegistry registry;
    // Only these two types are known to the reader. A command of another type in the fixture is
    // reported through onWarning and does not fail the load.
    registry.Add<Line>();
    registry.Add<Story>();
    std::vector<std::string> warnings;
    BinaryReadOptions options;
    options.onWarning = [&](const std::string& text) { warnings.push_back(text); };
    const auto story = BinarySerializer::Deserialize<Story>(ReadBytes(TEST_STORY_PACKED), registry, &options);
    ASSERT_TRUE(story);
    EXPECT_EQ(story->title, "The lighthouse");
    EXPECT_EQ(story->version, 3);
    EXPECT_EQ(story->speed, 0.1f);
    ASSERT_EQ(story->commands.size(), 4u);
    EXPECT_EQ(story->commands[0]->startTime, 0.5f);
    EXPECT_TRUE(story->commands[0]->shown);
    // Only some members listed: the rest keep the constructor's defaults.
    EXPECT_EQ(story->commands[1]->startTime, 9.0f);
    EXPECT_EQ(story->commands[1]->text, "Hello");
    EXPECT_EQ(story->commands[2], nullptr);  // Test.Jump is not known here
    EXPECT_EQ(story->commands[3], nullptr);
    // The whole list is compared: two entries are null, yet exactly one warning is expected.
    EXPECT_EQ(warnings, std::vector<std::string>{"type not found: Test.Jump"});
}

TEST(Tbsd, DumpOfThePackedFixtureIsTheFixture) {
    std::stringstream out;
    std::stringstream err;
    ASSERT_EQ(RunTbsd({"dump", TEST_STORY_PACKED}, out, err), 0) << err.str();
    const Json fixture = Json::parse(ReadFileText(TEST_STORY_JSON));
    // true packs as 1; empty list and dictionary as themselves (the untyped form keeps them).
    Json expected = fixture;
    expected["commands"][0]["shown"] = 1;
    // Comparing the printed text also checks the order of members and tells 1 from 1.0, which the
    // library's own == treats as equal.
    EXPECT_EQ(Json::parse(out.str()).dump(), expected.dump());
}

TEST(Tbsd, JsonToValueAndBackIsStable) {
    const Json cases[] = {
        Json::parse(R"({"$type": "A.B", "f": 2.9, "g": -0.0, "h": 1e-30, "i": 16777217.0, "n": null})"),
        Json::parse(R"([1, -2147483648, 2147483647, "", "text", [[[]]], {"1": 2, "k": {"x": [0.5]}}])"),
        Json::parse(R"({"$type": "A.B", "inner": {"$type": "A.C"}, "list": [{"$type": "A.B", "f": 1.0}]})"),
    };
    for (const Json& json : cases) {
        SCOPED_TRACE(json.dump());
        // Fractions become 32-bit floats here, so 16777217.0 (2^24 + 1) is already rounded to
        // 16777216. The value read back is therefore compared with this one and not with the JSON.
        const BinaryValue value = FromJson(json);
        const auto file = BinarySerializer::Serialize(value);
        ASSERT_TRUE(file);
        const auto read = BinarySerializer::Deserialize(*file);
        ASSERT_TRUE(read);
        EXPECT_EQ(*read, value);
        // The first pass may change the numbers' text, so the stable form is what it prints:
        // sending that through the file format once more must give the same text.
        const std::string once = ToJson(*read).dump();
        EXPECT_EQ(
            ToJson(*BinarySerializer::Deserialize(*BinarySerializer::Serialize(FromJson(Json::parse(once)))))
                .dump(),
            once);
    }
}

TEST(Tbsd, NumbersKeepTheirKind) {
    const BinaryValue value = FromJson(Json::parse(R"([3, 3.0, 2.9, true, false, null])"));
    // 3 stays an integer while 3.0 becomes a float; true and false turn into 1 and 0, since the
    // format keeps no separate kind for them.
    EXPECT_EQ(value, BinaryValue(BinaryValue::List{3, 3.0f, 2.9f, 1, 0, {}}));
    // 2.9 must print with the shortest digits that give the same float, not as the widened double
    // 2.9000000953674316.
    EXPECT_EQ(ToJson(value).dump(), "[3,3.0,2.9,1,0,null]");
    // Refused instead of wrapped or rounded: 2^32, one below the smallest 32-bit integer, a number
    // beyond the float range, and a $type that is not a string.
    const char* rejected[] = {"4294967296", "-2147483649", "1e300", R"({"$type": 5})"};
    for (const char* text : rejected) EXPECT_THROW(FromJson(Json::parse(text)), std::runtime_error) << text;
}

TEST(Tbsd, ProgramPacksAndDumpsAndRejectsOtherFilesWithOneLine) {
    const Testing::TempDir dir;
    const auto packed = (dir.Path() / "story.tbsd").string();
    const ProgramRun pack = RunProgram(dir, "pack " + std::string(TEST_STORY_JSON) + " " + packed);
    EXPECT_EQ(pack.status, 0) << pack.err;
    const ProgramRun dump = RunProgram(dir, "dump " + packed);
    EXPECT_EQ(dump.status, 0) << dump.err;
    EXPECT_EQ(Json::parse(dump.out)["title"], "The lighthouse");

    const auto junk = dir.Path() / "junk.bin";
    std::ofstream(junk) << "this is not a story file";
    // The list is evaluated in order, so each run has finished and been read before the next one
    // reuses the output files.
    const ProgramRun cases[] = {
        RunProgram(dir, "dump " + junk.string()),
        RunProgram(dir, "dump " + (dir.Path() / "missing").string()),
        RunProgram(dir, "pack " + junk.string() + " " + (dir.Path() / "x").string()),
        RunProgram(dir, "frobnicate"),
    };
    for (const ProgramRun& run : cases) {
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.out.empty());
        // This must come before the newline check: for an empty text, size() - 1 wraps round to
        // npos, which is also what find returns, and the check would pass.
        ASSERT_FALSE(run.err.empty());
        // The first newline is also the last character, so the error is exactly one finished line.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
}

// Help is asked for, so it goes to stdout with status 0; a failure says why in our words.
TEST(Tbsd, HelpOnStdoutAndFailuresSayWhy) {
    const Testing::TempDir dir;
    const ProgramRun help = RunProgram(dir, "--help");
    EXPECT_EQ(help.status, 0);
    // rfind from position 0 tests only the beginning, so more help may follow the usage line.
    EXPECT_EQ(help.out.rfind("usage: tbsd dump FILE | tbsd pack IN.json OUT\n", 0), 0u) << help.out;
    EXPECT_EQ(help.err, "");

    const std::string missing = (dir.Path() / "missing").string();
    const std::string folder = dir.Path().string();
    const std::string bad = (dir.Path() / "bad.json").string();
    std::ofstream(bad) << "{\n  \"id\": 1,\n  oops\n}\n";
    struct Case {
        std::string args;
        std::string err;
    };
    const Case cases[] = {
        {"dump " + missing, "tbsd: " + missing + ": can not be opened: No such file or directory\n"},
        {"dump " + folder, "tbsd: " + folder + ": is a folder, not a file\n"},
        {"pack " + bad + " " + folder + "/out", "tbsd: " + bad + ": not valid JSON at line 3, column 3\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const ProgramRun run = RunProgram(dir, c.args);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, c.err);
    }
}

}  // namespace
}  // namespace Quillane::Tools
