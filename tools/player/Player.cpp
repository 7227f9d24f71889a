/*
 * Runs a story from the command line: the options are parsed, the inputs and output folders are
 * checked, and one session then plays from a script, in a window or in the terminal. A setup step
 * that fails returns through Fail, with one line on err and status 1. The three ways of playing
 * take the same afterFrame callback, which writes frames and shows held log messages. The order of
 * the locals in Play matters, since the session uses the view and the store folder and must be
 * destroyed before them.
 */
#include "tools/player/Player.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "host/AppPaths.h"
#include "host/BuildVersion.h"
#include "host/Log.h"
#include "host/Md5.h"
#include "host/RawTerminal.h"
#include "host/TemporaryFolder.h"
#include "host/WritableFolder.h"
#include "host/graphics/GlesDevice.h"
#include "host/graphics/GraphicsError.h"
#include "media/PngEncoder.h"
#include "media/ScreenPng.h"
#include "runtime/LanguageCode.h"
#include "tools/player/ConsoleView.h"
#include "tools/player/PlayerOptions.h"
#include "tools/player/PlayerSession.h"
#include "tools/player/ReaderScript.h"
#include "tools/player/ScriptRun.h"
#include "tools/player/StorySource.h"
#include "tools/player/TerminalKeys.h"
#include "tools/player/TerminalRun.h"
#include "tools/player/TranscriptView.h"
#include "tools/player/WindowRun.h"
#include "tools/player/WordWrap.h"

namespace Quillane::Tools {
namespace {

using Prices = std::map<std::string, std::int32_t, std::less<>>;

// Holds the log's warnings and errors while the player runs; they are shown between
// frames, or dropped when the player fails with its own one line.
class LogRelay {
public:
    // Keeps the earlier threshold for the destructor to put back. The sink captures this, so the
    // relay must stay where it was made, and copying is deleted.
    LogRelay() : threshold_(Host::Log::Threshold()) {
        Host::Log::SetThreshold(Host::LogLevel::Warning);
        Host::Log::SetSink([this](Host::LogLevel, std::string_view message) { held_.emplace_back(message); });
    }
    // The sink goes first, as it writes into held_. Messages not flushed by now are dropped.
    ~LogRelay() {
        Host::Log::SetSink({});
        Host::Log::SetThreshold(threshold_);
    }
    LogRelay(const LogRelay&) = delete;
    LogRelay& operator=(const LogRelay&) = delete;

    template <class Show>
    void Flush(Show&& show) {
        // The swap empties held_ before anything is shown, so a message logged by show itself
        // waits for the next Flush and does not disturb this loop.
        std::vector<std::string> messages;
        messages.swap(held_);
        for (const std::string& message : messages) show(message);
    }

private:
    Host::LogLevel threshold_;
    std::vector<std::string> held_;
};

// One bad entry refuses the whole file, with error set; a part of the prices is never returned. An
// empty object is valid and gives no prices.
std::optional<Prices> ReadPrices(const std::filesystem::path& path, std::string& error) {
    const std::string wrong =
        "the prices file " + path.string() + " is not a JSON object of purchase ids to whole prices";
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the prices file " + path.string();
        return std::nullopt;
    }
    // With exceptions off, a syntax error gives a discarded value, which is not an object, so
    // broken JSON and a top-level array both end in the check below.
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_object()) {
        error = wrong;
        return std::nullopt;
    }
    Prices prices;
    for (const auto& [id, price] : json.items()) {
        if (!price.is_number_integer()) {
            error = wrong;
            return std::nullopt;
        }
        // Read as 64 bits so that the range check comes before the narrowing: 3000000000 is an
        // integer but does not fit 32 bits, and is refused.
        const auto value = price.get<std::int64_t>();
        if (value < std::numeric_limits<std::int32_t>::min() ||
            value > std::numeric_limits<std::int32_t>::max()) {
            error = wrong;
            return std::nullopt;
        }
        prices[id] = static_cast<std::int32_t>(value);
    }
    return prices;
}

// The story's own folder below the data folder: its id when that is safe as a file name,
// else a digest of it.
std::filesystem::path StoryFolder(const std::filesystem::path& dataFolder, const std::string& storyId) {
    // The digest depends on the id alone, so a later run of the same story comes to the same
    // folder.
    const std::string name =
        Player::IsSafeLanguageCode(storyId) ? storyId : "story-" + Host::Md5::Hex(storyId);
    return dataFolder / "stories" / name;
}

// Returns the failure status, so a caller can report and leave in one statement.
int Fail(std::ostream& err, const std::string& message) {
    err << "quillane-player: " << message << '\n';
    return 1;
}

// The device the options ask for: a window, headless pixels for frames and screenshots,
// else none (the null device). Empty with error set when the device can not start.
std::optional<std::shared_ptr<Host::GraphicsDevice>> MakeDevice(const PlayerOptions& options,
                                                                const std::string& title,
                                                                std::string& error) {
    // SDL falls back to drivers that open no visible window; without a display say so.
    const auto set = [](const char* name) {
        // A variable that is set but empty counts as not set.
        const char* value = std::getenv(name);
        return value && *value;
    };
    if (options.window && !set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("SDL_VIDEODRIVER")) {
        error =
            "--window needs a display (DISPLAY or WAYLAND_DISPLAY is not set); use --frames or --screenshot "
            "to draw without one";
        return std::nullopt;
    }
    try {
        // The window is tried first, so a run with both a window and frames or a screenshot draws
        // in the window and makes no headless device.
        if (options.window) return Host::GlesDevice::CreateInWindow(title, options.width, options.height);
        if (options.DrawsPixels()) return Host::GlesDevice::CreateHeadless();
    } catch (const Host::GraphicsError& failure) {
        error = std::string(options.window ? "--window needs a display: " : "cannot draw headless: ") +
                failure.what();
        return std::nullopt;
    }
    // A null pointer inside a filled optional: no device was asked for. The caller's test of the
    // optional sees a failure only in nullopt.
    return std::shared_ptr<Host::GraphicsDevice>();
}

// Every k-th shown frame as DIR/frame-NNNNN.png, numbered as written (from 0), so that
// "frame-%05d.png" reads them all in order.
class FrameWriter {
public:
    FrameWriter(std::filesystem::path folder, std::int32_t every)
        : folder_(std::move(folder)), every_(every) {}

    void Frame() {
        // With every_ at 3, the calls 0, 3 and 6 write the files 00000, 00001 and 00002. every_
        // must not be 0, as it divides here.
        if (frame_ % every_ == 0) {
            char name[32];
            // A number past 99999 simply takes more digits; the longest 64-bit one still fits in
            // name.
            std::snprintf(name, sizeof name, "frame-%05lld.png", static_cast<long long>(written_));
            Player::WriteScreenPng(folder_ / name);
            ++written_;
        }
        ++frame_;
    }

private:
    std::filesystem::path folder_;
    std::int64_t every_;
    std::int64_t frame_ = 0;
    std::int64_t written_ = 0;
};

int Play(const PlayerOptions& options, std::ostream& out, std::ostream& err) {
    // Declared first, so destroyed last: what the other locals log while they shut down still goes
    // to the relay. A return through Fail leaves held messages unshown.
    LogRelay log;
    std::string error;

    // Left empty when no script is given, which is what makes the run interactive further down.
    std::optional<std::vector<ReaderAction>> script;
    if (options.script) {
        script = ReaderScript::Read(*options.script, error);
        if (!script) return Fail(err, error);
    }
    Prices prices;
    if (options.prices) {
        auto read = ReadPrices(*options.prices, error);
        if (!read) return Fail(err, error);
        prices = std::move(*read);
    }
    auto story = StorySource::Open(options.story, error);
    if (!story) return Fail(err, error);

    std::filesystem::path dataFolder;
    // A scripted run without a data folder of its own starts fresh each time, so the same
    // script gives the same transcript; its folder goes when the run ends.
    std::optional<Host::TemporaryFolder> scratch;
    // A given data folder wins even for a scripted run, so such a run can go on from an earlier
    // save.
    if (options.dataDir) {
        dataFolder = *options.dataDir;
    } else if (script) {
        scratch = Host::TemporaryFolder::Make("quillane-player", error);
        if (!scratch) return Fail(err, error);
        dataFolder = scratch->Path();
    } else {
        try {
            dataFolder = Host::AppPaths::FromEnvironment().dataFolder;
        } catch (const std::runtime_error& failure) {
            return Fail(err, std::string("no data folder: ") + failure.what() + "; give one with --data-dir");
        }
    }
    // The id is read here and for the window title, before the story is moved into the session.
    const std::filesystem::path storeFolder = StoryFolder(dataFolder, story->drama->id);

    // Output folders are made and checked before anything plays, not found wanting at the end.
    std::optional<FrameWriter> frames;
    if (options.frames) {
        if (const auto why = Host::PrepareWritableFolder(*options.frames))
            return Fail(err, "cannot write frames into " + options.frames->string() + ": " + *why);
        frames.emplace(*options.frames, options.frameEvery);
    }
    if (options.screenshot) {
        // A bare "shot.png" has an empty parent path, so the current folder is checked;
        // "out/shot.png" checks "out".
        const std::filesystem::path folder = options.screenshot->parent_path().empty()
                                                 ? std::filesystem::path(".")
                                                 : options.screenshot->parent_path();
        if (const auto why = Host::PrepareWritableFolder(folder))
            return Fail(err, "cannot write the screenshot " + options.screenshot->string() + ": " + *why);
    }
    auto device = MakeDevice(options, "Quillane Player - " + story->drama->id, error);
    if (!device) return Fail(err, error);

    const bool interactive = !script;
    Host::RawTerminal terminal;
    if (interactive && !options.window) {
        // Checked before raw mode is entered, so piped input ends with a hint and not with a
        // terminal error.
        if (!Host::RawTerminal::InputIsTerminal())
            return Fail(err,
                        "the interactive player needs a terminal; use --script FILE to play without one");
        if (!terminal.Enter(error)) return Fail(err, error);
    }
    if (const auto why = Host::PrepareWritableFolder(storeFolder))
        return Fail(err, "cannot save in " + storeFolder.string() + ": " + *why +
                             "; give a folder that can be written with --data-dir");

    std::unique_ptr<PlayerView> view;
    // Points into view, which owns it, and stays null for a transcript.
    ConsoleView* console = nullptr;
    if (options.transcript) {
        view = std::make_unique<TranscriptView>(out, err);
    } else {
        // Only a terminal run is live: the cursor codes that redraw a line would be stray bytes in
        // a script's output.
        auto made = std::make_unique<ConsoleView>(out, interactive && !options.window);
        console = made.get();
        view = std::move(made);
    }

    // The story, prices and device are moved from here on. The session takes the view by
    // reference, so view is declared before it.
    PlayerSession session(std::move(*story), storeFolder, *view, options.rubies, std::move(prices),
                          {std::move(*device), options.width, options.height});
    // Asked for before Start, so the capture is in place when the story begins to sound.
    if (options.audioOut && !session.CaptureAudio(*options.audioOut))
        return Fail(err, "cannot write the sound to " + options.audioOut->string());
    const bool inTerminal = interactive && !options.window;
    if (console) {
        // The callback refers to the session, so the console may ask for rubies only while the
        // session lives; it does so for a choice with a price of 1 or more.
        console->SetRubies([&session] { return session.Rubies(); });
        // Without this call the width stays 0, so a script's or a window's console text is not
        // wrapped.
        if (inTerminal) console->SetWidth(static_cast<std::size_t>(terminal.Columns()));
    }
    // Before the start, so what a resumed story shows first (its choices) comes after it.
    if (inTerminal)
        out << WrapWords(kTerminalKeyHelp, static_cast<std::size_t>(terminal.Columns())) << '\n'
            << std::flush;
    if (const auto failure = session.Start(options.episode, options.chapter, options.restart))
        return Fail(err, *failure);

    // A console places the message in its flow without cutting the line being typed; with a
    // transcript it goes to err and stays out of the transcript's output.
    auto showLog = [&] {
        log.Flush([&](const std::string& message) {
            if (console) {
                console->Notice(message);
            } else {
                err << "quillane-player: " << message << '\n';
            }
        });
    };
    // Shows what was logged during loading and starting, before the first frame.
    showLog();
    auto afterFrame = [&] {
        // The frame is written before the log is shown, so a warning logged while writing it
        // appears in the same call.
        if (frames) frames->Frame();
        showLog();
        // A resized terminal wraps from the next line on.
        if (inTerminal && console) console->SetWidth(static_cast<std::size_t>(terminal.Columns()));
    };
    int status = 0;
    if (!interactive) {
        status = RunScript(session, *script, err, afterFrame);
    } else if (options.window) {
        status = RunWindow(session, *console, out, afterFrame);
    } else {
        session.GetHost().GetClock().UseRealTime();
        TerminalKeys keys(terminal);
        status = RunTerminal(session, keys, *console, out, afterFrame);
    }
    // Taken once the run has returned and while the session still exists, so it shows the last
    // screen. It does not change the run's status.
    if (options.screenshot) Player::WriteScreenPng(*options.screenshot);
    return status;
}

}  // namespace

int RunPlayer(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string error;
    const auto options = PlayerOptions::Parse(args, error);
    if (!options) return Fail(err, error);
    // Help and version are answered before any file or device is opened, and help wins when both
    // are given.
    if (options->help) {
        out << PlayerOptions::Help() << '\n';
        return 0;
    }
    if (options->version) {
        out << "quillane-player " << Host::BuildVersion() << '\n';
        return 0;
    }
    // An exception destroys the locals of Play before the handler runs, so the log sink is already
    // off and held warnings are gone when the one line is printed.
    try {
        return Play(*options, out, err);
    } catch (const std::exception& failure) {
        return Fail(err, std::string("stopped: ") + failure.what());
    }
}

}  // namespace Quillane::Tools
