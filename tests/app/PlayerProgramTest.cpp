// The quillane-player program on the packed demo story: scripted runs with a transcript,
// resuming, actions that do not fit, bad input, and a story in a zip archive.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "media/DecodedPicture.h"
#include "media/PngDecoder.h"
#include "tests/support/FileText.h"
#include "tests/support/SoundFixtures.h"
#include "tests/support/TempDir.h"

namespace Quillane::Testing {
namespace {

namespace fs = std::filesystem;

struct ProgramRun {
    int status;
    std::string out;
    std::string err;
};

class PlayerProgramTest : public ::testing::Test {
protected:
    // The player on story with a script of these lines (or the test's own script file),
    // keeping its data in the test's folder.
    ProgramRun Play(const std::string& story, const std::string& script,
                    const std::string& options = "--transcript") {
        const fs::path scriptPath = dir.Path() / "script.txt";
        std::ofstream(scriptPath) << script;
        return PlayWith(story, scriptPath, options);
    }
    ProgramRun PlayWith(const std::string& story, const fs::path& script,
                        const std::string& options = "--transcript") {
        const fs::path out = dir.Path() / "out.txt";
        const fs::path err = dir.Path() / "err.txt";
        const std::string command = std::string(PLAYER_PROGRAM) + " '" + story + "' --script '" +
                                    script.string() + "' --data-dir '" + (dir.Path() / "data").string() +
                                    "' " + options + " >'" + out.string() + "' 2>'" + err.string() +
                                    "' </dev/null";
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFileText(out), ReadFileText(err)};
    }
    // The player with these arguments (quoted as needed) and environment assignments.
    ProgramRun Run(const std::string& arguments, const std::string& environment = "") {
        const fs::path out = dir.Path() / "out.txt";
        const fs::path err = dir.Path() / "err.txt";
        const std::string command = "env " + environment + " " + PLAYER_PROGRAM + " " + arguments + " >'" +
                                    out.string() + "' 2>'" + err.string() + "' </dev/null";
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFileText(out), ReadFileText(err)};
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
        EXPECT_EQ(run.out, ReadFileText(TestFile(c.transcript)));
        EXPECT_EQ(run.err, c.notice);
    }
}

TEST_F(PlayerProgramTest, PricesFromAFileChangeWhatAChoiceCosts) {
    std::ofstream(dir.Path() / "prices.json") << R"({"demo_golden_lamp": 7, "choice_chapter-1_0_0": 2})";
    const ProgramRun run = Play(DEMO_STORY_DIR, "tap\ntap\ntap\n",
                                "--transcript --prices '" + (dir.Path() / "prices.json").string() + "'");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(
        run.out.find(
            "CHOICE 1 Climb the stairs with a lamp [price 2]\nCHOICE 2 Light the golden lamp [price 7]\n"),
        std::string::npos)
        << run.out;
}

// Each run stops where its script ran out; the next one starts at the text after the last
// point the reader went on from, the name and the variables as they were. The way to a
// saved line inside a state passes the state's earlier lines within the first frame; the
// story screen is given each, so each has its line, and the last is where the reader is.
TEST_F(PlayerProgramTest, ASecondRunResumesFromTheSavedPoint) {
    const std::string harbour = "TEXT Mira: The lighthouse lamp has gone dark again, Sam.\n";
    const std::string crate = "TEXT Mira: I count 3 spare lamps in the crate.\n";
    const std::string wind = "TEXT The wind pulls at your coat. Someone has to go up.\n";
    const ProgramRun first = Play(DEMO_STORY_DIR, "tap\n");
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out, harbour + crate);

    const ProgramRun second = Play(DEMO_STORY_DIR, "tap\n");
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(second.out, harbour + crate + wind);

    // A run that fails on bad input leaves the save alone.
    EXPECT_EQ(Play(DEMO_STORY_DIR, "", "--transcript --chapter 9").status, 1);
    const ProgramRun third = Play(DEMO_STORY_DIR, "");
    EXPECT_EQ(third.status, 0) << third.err;
    EXPECT_EQ(third.out, harbour + crate + wind);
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
        // Nothing fits once the story has ended.
        {"tap\ntap\ntap\nchoose 1\nclose\ntaps 5\nwait 3\ntap\nyes\ntap\nwait 1\n",
         "script line 11: wait 1 does not fit\n"},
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
        {"chapter that does not exist", DEMO_STORY_DIR, "", "--transcript --chapter 3"},
        {"episode that does not exist", DEMO_STORY_DIR, "", "--transcript --episode 3"},
        {"script line that is no action", DEMO_STORY_DIR, "tap\njump 3\n", "--transcript"},
        {"unknown option", DEMO_STORY_DIR, "", "--transcript --fast"},
        {"no story", "--transcript", "", ""},
        {"bad number", DEMO_STORY_DIR, "", "--transcript --rubies -1"},
        {"prices file that is not JSON", DEMO_STORY_DIR, "", "--prices '" + junk.string() + "'"},
        {"size that is no size", DEMO_STORY_DIR, "", "--transcript --size 720by1280"},
        {"window with frames", DEMO_STORY_DIR, "", "--window --frames out"},
        {"sound file that can not be made", DEMO_STORY_DIR, "",
         "--audio-out '" + (dir.Path() / "missing" / "sound.wav").string() + "'"},
        // Checked before anything plays: a folder below a file can be neither made nor written.
        {"data folder that can not be written", DEMO_STORY_DIR, "tap\n",
         "--transcript --data-dir '" + (junk / "data").string() + "'"},
        {"screenshot folder that can not be made", DEMO_STORY_DIR, "tap\n",
         "--transcript --screenshot '" + (junk / "shot.png").string() + "'"},
        {"frames folder that can not be made", DEMO_STORY_DIR, "tap\n",
         "--transcript --frames '" + (junk / "frames").string() + "'"},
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

TEST_F(PlayerProgramTest, AWindowNeedsADisplay) {
    const fs::path err = dir.Path() / "err.txt";
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " +
                                std::string(PLAYER_PROGRAM) + " '" + DEMO_STORY_DIR +
                                "' --window --data-dir '" + (dir.Path() / "data").string() +
                                "' >/dev/null 2>'" + err.string() + "' </dev/null";
    const int status = std::system(command.c_str());
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 1);
    EXPECT_EQ(ReadFileText(err).rfind("quillane-player: --window needs a display", 0), 0u)
        << ReadFileText(err);
}

// A display named but not there, or a driver that draws nowhere: one line, not a window
// nobody sees.
TEST_F(PlayerProgramTest, AWindowNeedsARealDisplay) {
    const std::string arguments =
        "'" + std::string(DEMO_STORY_DIR) + "' --window --data-dir '" + (dir.Path() / "data").string() + "'";
    for (const char* environment : {"-u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:7391",
                                    "-u WAYLAND_DISPLAY DISPLAY=:7391 SDL_VIDEODRIVER=offscreen"}) {
        SCOPED_TRACE(environment);
        const ProgramRun run = Run(arguments, environment);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err.rfind("quillane-player: --window needs a display", 0), 0u) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
}

TEST_F(PlayerProgramTest, PlayingWithoutAScriptNeedsATerminal) {
    const fs::path err = dir.Path() / "err.txt";
    const std::string command = std::string(PLAYER_PROGRAM) + " '" + DEMO_STORY_DIR + "' --data-dir '" +
                                (dir.Path() / "data").string() + "' >/dev/null 2>'" + err.string() +
                                "' </dev/null";
    const int status = std::system(command.c_str());
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 1);
    EXPECT_EQ(
        ReadFileText(err),
        "quillane-player: the interactive player needs a terminal; use --script FILE to play without one\n");
    EXPECT_FALSE(fs::exists(dir.Path() / "data"));
}

// The sound of a headless run goes into a WAV file as long as the story ran: the demo's
// eight seconds or so at 48 kHz, 16-bit stereo, its first seconds holding the harbour's
// music.
TEST_F(PlayerProgramTest, SoundCanBeCapturedToAWavFile) {
    const fs::path wav = dir.Path() / "sound.wav";
    const ProgramRun run =
        PlayWith(DEMO_STORY_DIR, TestFile("demo.script"), "--audio-out '" + wav.string() + "'");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string bytes = ReadFileText(wav);
    ASSERT_GE(bytes.size(), 44u);
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(bytes.substr(8, 4), "WAVE");
    const double seconds = static_cast<double>(bytes.size() - 44) / (48000.0 * 4.0);
    EXPECT_GT(seconds, 5.0);
    EXPECT_LT(seconds, 15.0);

    const WavContents sound = ReadWav(wav);
    ASSERT_EQ(sound.channels, 2);
    ASSERT_EQ(sound.sampleRate, 48000);
    const std::size_t twoSeconds = std::size_t{2} * 48000 * 2;
    ASSERT_GE(sound.samples.size(), twoSeconds);
    EXPECT_GT(Rms(std::span<const float>(sound.samples).first(twoSeconds)), 0.05);
    // Where music, waves and voice overlap the master bus bends the sum below full scale.
    const auto clipped = std::count_if(sound.samples.begin(), sound.samples.end(),
                                       [](float sample) { return std::fabs(sample) >= 32767.0f / 32768.0f; });
    EXPECT_EQ(clipped, 0);
}

std::optional<Player::DecodedPicture> ReadPng(const fs::path& path) {
    const std::string bytes = ReadFileText(path);
    return Player::PngDecoder::Decode(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), {});
}

// The RGB of pixel (x, y), bottom row first.
std::array<int, 3> Pixel(const Player::DecodedPicture& picture, int x, int y) {
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) +
                            static_cast<std::size_t>(x)) *
                           4;
    return {picture.pixels.at(at), picture.pixels.at(at + 1), picture.pixels.at(at + 2)};
}

void ExpectNear(std::array<int, 3> got, std::array<int, 3> want, const char* what) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], 3) << what << " channel " << i;
}

// Three seconds into the demo, headless on a half-size screen (one pixel is two canvas
// units): the harbour fills the screen and Mira has walked in to her place, canvas
// (240, 160) to (480, 640). The story screen's text box covers the bottom 172 pixels, so
// the sea is seen just above it.
TEST_F(PlayerProgramTest, AScreenshotShowsTheHarbourAndMira) {
    // Into a folder that is made for it.
    const fs::path shot = dir.Path() / "shots" / "shot.png";
    const ProgramRun run =
        Play(DEMO_STORY_DIR, "wait 3\n", "--transcript --size 360x640 --screenshot '" + shot.string() + "'");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto screen = ReadPng(shot);
    const auto harbour = ReadPng(fs::path(DEMO_STORY_DIR) / "harbour.png");
    const auto mira = ReadPng(fs::path(DEMO_STORY_DIR) / "mira.png");
    ASSERT_TRUE(screen && harbour && mira);
    ASSERT_EQ(screen->width, 360);
    ASSERT_EQ(screen->height, 640);

    ExpectNear(Pixel(*screen, 40, 580), Pixel(*harbour, 80, 1160), "sky");
    ExpectNear(Pixel(*screen, 40, 203), Pixel(*harbour, 80, 406), "sea");
    // Her coat, canvas (360, 376): picture pixel (120, 216).
    ExpectNear(Pixel(*screen, 180, 188), Pixel(*mira, 120, 216), "coat");
    ExpectNear(Pixel(*mira, 120, 216), {0x2a, 0x9d, 0x8f}, "coat in the picture");
}

// The story screen is drawn over the scene: the text box, a little see-through, with the
// current line in light letters, and the scene around it as it is.
TEST_F(PlayerProgramTest, AScreenshotShowsTheTextBoxOverTheScene) {
    const fs::path shot = dir.Path() / "shot.png";
    const ProgramRun run =
        Play(DEMO_STORY_DIR, "wait 3\n", "--transcript --size 360x640 --screenshot '" + shot.string() + "'");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "TEXT Mira: The lighthouse lamp has gone dark again, Sam.\n");
    const auto screen = ReadPng(shot);
    const auto harbour = ReadPng(fs::path(DEMO_STORY_DIR) / "harbour.png");
    ASSERT_TRUE(screen && harbour);
    // Behind the box's empty right part the sea is darkened, not hidden.
    const auto boxed = Pixel(*screen, 330, 60);
    const auto sea = Pixel(*harbour, 660, 120);
    for (int i = 0; i < 3; ++i) {
        EXPECT_LT(boxed[i], sea[i] * 0.6 + 10) << "channel " << i;
        EXPECT_GT(boxed[i], sea[i] * 0.25) << "channel " << i;
    }
    // The line's letters near the box's top left.
    int light = 0;
    for (int y = 100; y < 160; ++y)
        for (int x = 20; x < 300; ++x) {
            const auto p = Pixel(*screen, x, y);
            light += p[0] > 200 && p[1] > 200 && p[2] > 200 ? 1 : 0;
        }
    EXPECT_GT(light, 150);
    // Above the box, the scene: the sky as the picture has it.
    ExpectNear(Pixel(*screen, 40, 580), Pixel(*harbour, 80, 1160), "sky");
}

// A headless run writes every tenth frame, numbered as written: 0, 1, 2, ... (so
// "frame-%05d.png" reads them all), over the three seconds the script waits and more.
TEST_F(PlayerProgramTest, FramesGoIntoAFolderEveryKthFrame) {
    const fs::path frames = dir.Path() / "frames";
    const ProgramRun run =
        Play(DEMO_STORY_DIR, "wait 3\n",
             "--transcript --size 90x160 --frames '" + frames.string() + "' --frame-every 10");
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(frames))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    ASSERT_GE(names.size(), 9u);
    ASSERT_LE(names.size(), 20u);
    for (std::size_t i = 0; i < names.size(); ++i) {
        char want[32];
        std::snprintf(want, sizeof want, "frame-%05zu.png", i);
        EXPECT_EQ(names[i], want);
    }
    const auto last = ReadPng(frames / names.back());
    ASSERT_TRUE(last);
    EXPECT_EQ(last->width, 90);
    EXPECT_EQ(last->height, 160);
}

// Reaching the lamp at the top, the scene fades through dusk purple (0.4, 0.15, 0.3) into
// the beacon's picture: one frame in the middle is the colour alone, and the frames a
// third of a second before and after it show the scenes around it.
TEST_F(PlayerProgramTest, FramesShowTheSceneTransitionToTheTop) {
    const fs::path frames = dir.Path() / "frames";
    const ProgramRun run = PlayWith(DEMO_STORY_DIR, TestFile("demo.script"),
                                    "--size 90x160 --frames '" + frames.string() + "' --frame-every 1");
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<fs::path> paths;
    for (const auto& entry : fs::directory_iterator(frames)) paths.push_back(entry.path());
    std::sort(paths.begin(), paths.end());
    const std::array<int, 3> dusk{102, 38, 77};
    const auto isDusk = [&](const Player::DecodedPicture& frame) {
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x) {
                const std::array<int, 3> p = Pixel(frame, x, y);
                for (int i = 0; i < 3; ++i)
                    if (std::abs(p[i] - dusk[i]) > 12) return false;
            }
        return true;
    };
    const auto meanDifference = [](const Player::DecodedPicture& a, const Player::DecodedPicture& b) {
        double sum = 0;
        for (std::size_t i = 0; i < a.pixels.size(); ++i) sum += std::abs(a.pixels[i] - b.pixels[i]);
        return sum / static_cast<double>(a.pixels.size());
    };
    std::size_t middle = 0;
    for (std::size_t i = 10; i + 10 < paths.size() && !middle; ++i) {
        const auto frame = ReadPng(paths[i]);
        ASSERT_TRUE(frame);
        if (isDusk(*frame)) middle = i;
    }
    ASSERT_NE(middle, 0u) << "no frame shows the transition's colour";
    const auto before = ReadPng(paths[middle - 10]);
    const auto during = ReadPng(paths[middle]);
    const auto after = ReadPng(paths[middle + 10]);
    ASSERT_TRUE(before && during && after);
    EXPECT_GT(meanDifference(*before, *during), 20);
    EXPECT_GT(meanDifference(*after, *during), 10);
    EXPECT_GT(meanDifference(*before, *after), 10);
}

TEST_F(PlayerProgramTest, AStoryInAZipArchivePlays) {
    const fs::path archivePath = dir.Path() / "demo.zip";
    int error = 0;
    zip_t* archive = zip_open(archivePath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    std::vector<std::string> contents;
    const char* const names[] = {"drama.bin", "chapter-1.bin",     "scene-1.bin",   "harbour.png", "mira.png",
                                 "waves.ogg", "harbour-theme.ogg", "mira-call.ogg", "beacon.mp4"};
    contents.reserve(std::size(names));
    for (const char* name : names) {
        contents.push_back(ReadFileText(fs::path(DEMO_STORY_DIR) / name));
        zip_source_t* source = zip_source_buffer(archive, contents.back().data(), contents.back().size(), 0);
        ASSERT_NE(source, nullptr);
        ASSERT_GE(zip_file_add(archive, name, source, ZIP_FL_ENC_UTF_8), 0);
    }
    ASSERT_EQ(zip_close(archive), 0);

    const ProgramRun run = PlayWith(archivePath.string(), TestFile("demo.script"));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, ReadFileText(TestFile("demo.transcript")));
}

TEST_F(PlayerProgramTest, HelpAndVersionGoToStdout) {
    const ProgramRun help = Run("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    for (const char* part :
         {"usage: quillane-player STORY", "--restart", "--data-dir DIR", "default 5",
          "~/.local/share/quillane", "stories/STORY-ID/", "Keys:", "p pauses and resumes", "Exit status: 0"})
        EXPECT_NE(help.out.find(part), std::string::npos) << part;

    const ProgramRun version = Run("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("quillane-player ") + PLAYER_VERSION + "\n");
}

// Without a data folder of its own a scripted run starts from the beginning every time and
// leaves nothing behind, so a script always gives the same transcript.
TEST_F(PlayerProgramTest, ScriptedRunsWithoutADataFolderStartFresh) {
    std::ofstream(dir.Path() / "script.txt") << "tap\n";
    const std::string environment = "XDG_DATA_HOME='" + (dir.Path() / "xdg").string() + "'";
    const std::string arguments = "'" + std::string(DEMO_STORY_DIR) + "' --transcript --script '" +
                                  (dir.Path() / "script.txt").string() + "'";
    const std::string transcript =
        "TEXT Mira: The lighthouse lamp has gone dark again, Sam.\nTEXT Mira: I count 3 spare lamps in the "
        "crate.\n";
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        const ProgramRun played = Run(arguments, environment);
        EXPECT_EQ(played.status, 0) << played.err;
        EXPECT_EQ(played.out, transcript);
    }
    EXPECT_FALSE(fs::exists(dir.Path() / "xdg"));
}

// A chapter that jumps to a state it does not have: the author hears of it when it loads,
// and the run stops there with one line instead of waiting forever.
TEST_F(PlayerProgramTest, AJumpToAMissingStateStopsTheRun) {
    const fs::path story = dir.Path() / "story";
    fs::create_directories(story);
    for (const char* name : {"drama.bin", "scene-1.bin"})
        fs::copy_file(fs::path(DEMO_STORY_DIR) / name, story / name);
    const fs::path json = dir.Path() / "chapter-1.json";
    std::ofstream(json) << R"({"$type": "Quillane.Player.Chapter", "id": "chapter-1", "states": [
        {"$type": "Quillane.Player.Chapter+CommandState", "id": "start", "commands": [
          {"$type": "Quillane.Player.Commands.Jump", "id": "lost", "startTime": 0.5, "nextID": "nowhere"}]}]})";
    const std::string pack = std::string(TBSD_PROGRAM) + " pack '" + json.string() + "' '" +
                             (story / "chapter-1.bin").string() + "'";
    ASSERT_EQ(std::system(pack.c_str()), 0);

    const ProgramRun run = Play(story.string(), "");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(
        run.err,
        "quillane-player: chapter 'chapter-1': command 'lost' jumps to 'nowhere', which no state or command "
        "of the chapter has\n"
        "quillane-player: the story goes to 'nowhere', which is not in the chapter; stopped\n");
}

}  // namespace
}  // namespace Quillane::Testing
