/*
 * Carries quillane-app from its arguments to its exit status. RunApp answers --help and --version
 * itself and leaves the rest to Run, which reads the inputs, prepares the data folder and the
 * drawing device, builds the session and hands it to a script, window or terminal loop. Each loop
 * is given afterFrame, which saves the pictures asked for. A failed preparation step ends the run
 * with one line on the error stream and status 1.
 */
#include "tools/app/AppRun.h"

#include "app/AppConfiguration.h"
#include "app/Deeplinks.h"
#include "host/AppPaths.h"
#include "host/BuildVersion.h"
#include "host/Log.h"
#include "host/RawTerminal.h"
#include "host/WritableFolder.h"
#include "host/graphics/GlesDevice.h"
#include "host/graphics/GraphicsError.h"
#include "media/ScreenPng.h"
#include "tools/app/AppOptions.h"
#include "tools/app/AppScriptRun.h"
#include "tools/app/AppSession.h"
#include "tools/app/AppTerminalRun.h"
#include "tools/player/ConsoleView.h"
#include "tools/player/TerminalKeys.h"
#include "tools/player/TranscriptView.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace Quillane::Tools {
namespace {

namespace fs = std::filesystem;
using Player::DramaApp::AppConfiguration;

// Returns the exit status, so a caller can report and leave in one statement.
int Fail(std::ostream& err, const std::string& message) {
    err << "quillane-app: " << message << '\n';
    return 1;
}

std::optional<AppConfiguration> ReadConfiguration(const fs::path& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the configuration " + path.string();
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto configuration = AppConfiguration::Parse(text.str(), error);
    // Parse knows only the text, so the path is put in front of its message here.
    if (!configuration) error = path.string() + ": " + error;
    return configuration;
}

// Keeps the log's warnings and errors for the error stream, between frames.
class LogToStream {
public:
    // The old threshold is saved before the body changes it, and the destructor puts it back. The
    // stream is held by reference and must outlive this object.
    explicit LogToStream(std::ostream& err) : err_(err), threshold_(Host::Log::Threshold()) {
        Host::Log::SetThreshold(Host::LogLevel::Warning);
        Host::Log::SetSink([this](Host::LogLevel, std::string_view message) {
            err_ << "quillane-app: " << message << '\n';
        });
    }
    ~LogToStream() {
        // The sink holds a pointer to this object, so it has to be removed before the object is
        // gone.
        Host::Log::SetSink({});
        Host::Log::SetThreshold(threshold_);
    }
    // A copy would restore the log twice, and the sink would still point to the first object.
    LogToStream(const LogToStream&) = delete;
    LogToStream& operator=(const LogToStream&) = delete;

private:
    std::ostream& err_;
    Host::LogLevel threshold_;
};

// Two levels of result: no value means failure with error set, while a value holding a null
// pointer means that this run draws nothing.
std::optional<std::shared_ptr<Host::GraphicsDevice>> MakeDevice(const AppOptions& options,
                                                                std::string& error) {
    // A variable that is set but empty counts as not set.
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    if (options.window && !set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("SDL_VIDEODRIVER")) {
        error = "--window needs a display (DISPLAY or WAYLAND_DISPLAY is not set)";
        return std::nullopt;
    }
    try {
        // The window is asked about first, because DrawsPixels is true for a window as well.
        if (options.window)
            return Host::GlesDevice::CreateInWindow("Quillane", options.width, options.height);
        if (options.DrawsPixels()) return Host::GlesDevice::CreateHeadless();
    } catch (const Host::GraphicsError& failure) {
        error = std::string("cannot draw: ") + failure.what();
        return std::nullopt;
    }
    return std::shared_ptr<Host::GraphicsDevice>();
}

int Run(const AppOptions& options, std::ostream& out, std::ostream& err) {
    std::string error;
    const auto configuration = ReadConfiguration(options.config, error);
    if (!configuration) return Fail(err, error);
    std::optional<std::vector<AppAction>> script;
    // Read before any folder or device is touched, so a mistake in the script ends the run early.
    if (options.script) {
        script = AppScript::Read(*options.script, error);
        if (!script) return Fail(err, error);
    }
    fs::path dataFolder;
    // The environment is asked only when no --data-dir is given.
    if (options.dataDir) {
        dataFolder = *options.dataDir;
    } else {
        try {
            dataFolder = Host::AppPaths::FromEnvironment().dataFolder;
        } catch (const std::runtime_error& failure) {
            return Fail(err, std::string("no data folder: ") + failure.what() + "; give one with --data-dir");
        }
    }
    if (const auto why = Host::PrepareWritableFolder(dataFolder))
        return Fail(err, "cannot keep the app's files in " + dataFolder.string() + ": " + *why);
    // The folder holds the install's password: its owner's only.
    std::error_code ignored;
    // replace sets exactly the owner's bits, mode 0700, and drops those of group and others.
    fs::permissions(dataFolder, fs::perms::owner_all, fs::perm_options::replace, ignored);
    auto device = MakeDevice(options, error);
    if (!device) return Fail(err, error);

    // Declared before the session and so destroyed after it: warnings logged while the session
    // closes still reach err.
    LogToStream log(err);
    std::unique_ptr<PlayerView> view;
    Host::RawTerminal terminal;
    // Keys are read from the terminal only when neither a script nor a window supplies the input;
    // otherwise the terminal is left as it is.
    const bool inTerminal = !script && !options.window;
    if (inTerminal && !terminal.Enter(error)) return Fail(err, error);
    if (options.transcript) {
        view = std::make_unique<TranscriptView>(out, err);
    } else {
        view = std::make_unique<ConsoleView>(out, inTerminal);
    }
    const bool transcript = options.transcript;
    // The line callback prints only for a transcript and flushes each line, so a program reading
    // the pipe sees it at once.
    AppSession session(*configuration, dataFolder, *view,
                       [&out, transcript](const std::string& line) {
                           if (transcript) out << line << '\n' << std::flush;
                       },
                       {std::move(*device), options.width, options.height});
    if (options.link) Player::DramaApp::Deeplinks::ParseLink(*options.link);

    // frame counts every frame and written only the saved ones, so file names have no gaps: with
    // --frame-every 3, frames 0, 3 and 6 become 00000, 00001 and 00002.
    std::int64_t frame = 0;
    std::int64_t written = 0;
    auto afterFrame = [&] {
        if (options.frames && frame % options.frameEvery == 0) {
            // Long enough for any count: 6 characters, up to 19 digits, 4 for the ending and the
            // closing zero make 30.
            char name[32];
            std::snprintf(name, sizeof name, "frame-%05lld.png", static_cast<long long>(written++));
            Player::WriteScreenPng(*options.frames / name);
        }
        ++frame;
    };
    // Must come before the loops, as frame 0 is already written when --frames is given.
    if (options.frames) {
        if (const auto why = Host::PrepareWritableFolder(*options.frames))
            return Fail(err, "cannot write frames into " + options.frames->string() + ": " + *why);
    }
    int status = 0;
    if (script) {
        status = RunAppScript(session, *script, err, afterFrame);
    } else {
        // Only live runs follow the real clock; a script's waits are stepped by hand.
        session.GetHost().GetClock().UseRealTime();
        TerminalKeys keys(terminal);
        status = options.window ? RunAppWindow(session, afterFrame)
                                : RunAppTerminal(session, keys, out, afterFrame);
    }
    // Taken after the loop whatever its status, so a script that stopped early still leaves its
    // last picture.
    if (options.screenshot) Player::WriteScreenPng(*options.screenshot);
    return status;
}

}  // namespace

int RunApp(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string error;
    const auto options = AppOptions::Parse(args, error);
    if (!options) return Fail(err, error);
    if (options->help) {
        out << AppOptions::Help() << '\n';
        return 0;
    }
    if (options->version) {
        out << "quillane-app " << Host::BuildVersion() << '\n';
        return 0;
    }
    // When the handler runs, Run's locals are already destroyed and the log is restored, so the
    // message is written after that clean-up.
    try {
        return Run(*options, out, err);
    } catch (const std::exception& failure) {
        return Fail(err, std::string("stopped: ") + failure.what());
    }
}

}  // namespace Quillane::Tools
