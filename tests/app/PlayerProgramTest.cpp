// The quillane-player program on the packed demo story: scripted runs with a transcript,
// resuming, actions that do not fit, bad input, and a story in a zip archive.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <zip.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"

namespace Quillane::Testing {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct ProgramRun {
    int status;
    std::string out;
    std::string err;
};

class PlayerProgramTest : public ::testing::Test {
protected:
    // The player on story with a script of these lines (or the test's own script file),
    // keeping its data in the test's folder.
    ProgramRun Play(const std::string& story, const std::string& script, const std::string& options = "--transcript") {
        const fs::path scriptPath = dir.Path() / "script.txt";
        std::ofstream(scriptPath) << script;
        return PlayWith(story, scriptPath, options);
    }
    ProgramRun PlayWith(const std::string& story, const fs::path& script, const std::string& options = "--transcript") {
        const fs::path out = dir.Path() / "out.txt";
        const fs::path err = dir.Path() / "err.txt";
        const std::string command = std::string(PLAYER_PROGRAM) + " '" + story + "' --script '" + script.string() +
                                    "' --data-dir '" + (dir.Path() / "data").string() + "' " + options + " >'" +
                                    out.string() + "' 2>'" + err.string() + "' </dev/null";
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadText(out), ReadText(err)};
    }
    static fs::path TestFile(const char* name) { return fs::path(APP_TEST_FILES) / name; }

    TempDir dir;
};

TEST_F(PlayerProgramTest, ScriptedRunsGiveTheExpectedTranscripts) {
    struct Case {
        const char* script;
        const char* options;
        const char* transcript;
        const char* notice;
    };
    const Case cases[] = {
        {"demo.script", "--transcript", "demo.transcript", ""},
        {"demo-short.script", "--transcript --rubies 0", "demo-short.transcript",
         "not enough rubies: this choice costs 1, you have 0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        fs::remove_all(dir.Path() / "data");
        const ProgramRun run = PlayWith(DEMO_STORY_DIR, TestFile(c.script), c.options);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, ReadText(TestFile(c.transcript)));
        EXPECT_EQ(run.err, c.notice);
    }
}

TEST_F(PlayerProgramTest, PricesFromAFileChangeWhatAChoiceCosts) {
    std::ofstream(dir.Path() / "prices.json") << R"({"demo_golden_lamp": 7, "choice_chapter-1_0_0": 2})";
    const ProgramRun run = Play(DEMO_STORY_DIR, "tap\ntap\ntap\n",
                         "--transcript --prices '" + (dir.Path() / "prices.json").string() + "'");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("CHOICE 1 Climb the stairs with a lamp [price 2]\nCHOICE 2 Light the golden lamp [price 7]\n"),
              std::string::npos)
        << run.out;
}

// Each run stops where its script ran out; the next one starts at the text after the last
// point the reader went on from, the name and the variables as they were.
TEST_F(PlayerProgramTest, ASecondRunResumesFromTheSavedPoint) {
    const ProgramRun first = Play(DEMO_STORY_DIR, "tap\n");
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out,
              "TEXT Mira: The lighthouse lamp has gone dark again, Sam.\nTEXT Mira: I count 3 spare lamps in the crate.\n");

    const ProgramRun second = Play(DEMO_STORY_DIR, "tap\n");
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(second.out,
              "TEXT Mira: I count 3 spare lamps in the crate.\nTEXT The wind pulls at your coat. Someone has to go up.\n");

    // A run that fails on bad input leaves the save alone.
    EXPECT_EQ(Play(DEMO_STORY_DIR, "", "--transcript --chapter 9").status, 1);
    const ProgramRun third = Play(DEMO_STORY_DIR, "");
    EXPECT_EQ(third.status, 0) << third.err;
    EXPECT_EQ(third.out, "TEXT The wind pulls at your coat. Someone has to go up.\n");
}

TEST_F(PlayerProgramTest, AnActionThatDoesNotFitEndsTheRunWithStatusTwo) {
    struct Case {
        const char* script;
        const char* err;
    };
    const Case cases[] = {
        {"choose 2\n", "script line 1: choose 2 does not fit\n"},
        {"\n# comments and blank lines count\nclose\n", "script line 3: close does not fit\n"},
        {"tap\ntap\ntap\nchoose 3\n", "script line 4: choose 3 does not fit\n"},
        {"tap\ntap\ntap\ntap\n", "script line 4: tap does not fit\n"},
        {"tap\ntap\ntap\nchoose 1\nyes\n", "script line 5: yes does not fit\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        fs::remove_all(dir.Path() / "data");
        const ProgramRun run = Play(DEMO_STORY_DIR, c.script);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, c.err);
    }
}

TEST_F(PlayerProgramTest, BadInputIsOneLineAndStatusOne) {
    const fs::path junk = dir.Path() / "junk.bin";
    std::ofstream(junk) << "not a story";
    const fs::path badFolder = dir.Path() / "bad";
    fs::create_directories(badFolder);
    std::ofstream(badFolder / "drama.bin") << "QUILL but not really";
    const fs::path emptyFolder = dir.Path() / "empty";
    fs::create_directories(emptyFolder);

    struct Case {
        const char* name;
        std::string story;
        std::string script;
        std::string options;
    };
    const Case cases[] = {
        {"missing story", (dir.Path() / "missing").string(), "", "--transcript"},
        {"file that is no archive", junk.string(), "", "--transcript"},
        {"folder without drama.bin", emptyFolder.string(), "", "--transcript"},
        {"drama.bin that does not load", badFolder.string(), "", "--transcript"},
        {"chapter that does not exist", DEMO_STORY_DIR, "", "--transcript --chapter 2"},
        {"episode that does not exist", DEMO_STORY_DIR, "", "--transcript --episode 3"},
        {"script line that is no action", DEMO_STORY_DIR, "tap\njump 3\n", "--transcript"},
        {"unknown option", DEMO_STORY_DIR, "", "--transcript --fast"},
        {"no story", "--transcript", "", ""},
        {"bad number", DEMO_STORY_DIR, "", "--transcript --rubies -1"},
        {"prices file that is not JSON", DEMO_STORY_DIR, "", "--prices '" + junk.string() + "'"},
        {"sound file that can not be made", DEMO_STORY_DIR, "",
         "--audio-out '" + (dir.Path() / "missing" / "sound.wav").string() + "'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramRun run = Play(c.story, c.script, c.options);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        ASSERT_FALSE(run.err.empty());
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
}

TEST_F(PlayerProgramTest, PlayingWithoutAScriptNeedsATerminal) {
    const fs::path err = dir.Path() / "err.txt";
    const std::string command = std::string(PLAYER_PROGRAM) + " '" + DEMO_STORY_DIR + "' --data-dir '" +
                                (dir.Path() / "data").string() + "' >/dev/null 2>'" + err.string() + "' </dev/null";
    const int status = std::system(command.c_str());
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 1);
    EXPECT_EQ(ReadText(err),
              "quillane-player: the interactive player needs a terminal; use --script FILE to play without one\n");
    EXPECT_FALSE(fs::exists(dir.Path() / "data"));
}

// The sound of a headless run goes into a WAV file as long as the story ran: the demo's
// eight seconds or so at 48 kHz, 16-bit stereo.
TEST_F(PlayerProgramTest, SoundCanBeCapturedToAWavFile) {
    const fs::path wav = dir.Path() / "sound.wav";
    const ProgramRun run = PlayWith(DEMO_STORY_DIR, TestFile("demo.script"), "--audio-out '" + wav.string() + "'");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string bytes = ReadText(wav);
    ASSERT_GE(bytes.size(), 44u);
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(bytes.substr(8, 4), "WAVE");
    const double seconds = static_cast<double>(bytes.size() - 44) / (48000.0 * 4.0);
    EXPECT_GT(seconds, 5.0);
    EXPECT_LT(seconds, 15.0);
}

TEST_F(PlayerProgramTest, AStoryInAZipArchivePlays) {
    const fs::path archivePath = dir.Path() / "demo.zip";
    int error = 0;
    zip_t* archive = zip_open(archivePath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    std::vector<std::string> contents;
    const char* const names[] = {"drama.bin",  "chapter-1.bin",     "scene-1.bin",   "harbour.png",  "mira.png",
                                 "waves.ogg", "harbour-theme.ogg", "mira-call.ogg", "beacon.mp4"};
    contents.reserve(std::size(names));
    for (const char* name : names) {
        contents.push_back(ReadText(fs::path(DEMO_STORY_DIR) / name));
        zip_source_t* source = zip_source_buffer(archive, contents.back().data(), contents.back().size(), 0);
        ASSERT_NE(source, nullptr);
        ASSERT_GE(zip_file_add(archive, name, source, ZIP_FL_ENC_UTF_8), 0);
    }
    ASSERT_EQ(zip_close(archive), 0);

    const ProgramRun run = PlayWith(archivePath.string(), TestFile("demo.script"));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, ReadText(TestFile("demo.transcript")));
}

}  // namespace
}  // namespace Quillane::Testing
