/*
 * Turns the command line into an AppOptions value or a one-line error for the caller to print.
 * Parse goes through the arguments once from left to right, and rules that tie options together
 * are checked only after the loop, so their order is free. No file is opened here; a wrong path
 * shows up when the run uses it.
 */
#include "tools/app/AppOptions.h"

#include "tools/player/OptionNumbers.h"

namespace Quillane::Tools {

// A string literal, so the pointer stays valid for the whole run. The two pieces are joined as
// they stand, which is why the first ends in a space.
const char* AppOptions::Usage() {
    return "usage: quillane-app --config FILE [--data-dir DIR] [--script FILE --transcript] [--link URL] "
           "[--window] [--frames DIR [--frame-every K]] [--screenshot FILE] [--size WxH]";
}

// Starts with Usage, so the synopsis is written once. The list of options is kept by hand: a new
// option needs a line here as well as in Usage and Parse. The last newline is left to the caller.
std::string AppOptions::Help() {
    return std::string(Usage()) +
           "\n"
           "\n"
           "The app as a reader meets it: it logs in to the server named in its configuration, lets the\n"
           "reader choose a language, downloads the story and its pictures, merges the saves and plays.\n"
           "\n"
           "Options:\n"
           "  --config FILE        a JSON object: \"api_url\", \"oauth_url\", \"client_secret\" and "
           "\"package\",\n"
           "                       optionally \"store_url\", \"games_service\", \"social_url\", \"web_url\"\n"
           "  --data-dir DIR       every file the app keeps (default: $XDG_DATA_HOME/quillane, else\n"
           "                       ~/.local/share/quillane); two runs with one DIR are one install\n"
           "  --link URL           a deep link handed to the app at start "
           "(quillane://referrer?referrer=...)\n"
           "  --script FILE        the reader's actions of FILE, one a line, on a hand-stepped clock:\n"
           "                       tap, taps N, choose N, yes, no, close, wait S, ok, cancel, input TEXT,\n"
           "                       pick N, continue, restart, list, restart-chapter, restart-episode\n"
           "  --transcript         with --script: one line per thing shown on stdout (TEXT, CHOICE, POPUP,\n"
           "                       YESNO, QTE, WINDOW, LIST, END)\n"
           "  --window             the story screen in an SDL2 window (needs a display)\n"
           "  --frames DIR         every frame headless as DIR/frame-00000.png, ...\n"
           "  --frame-every K      with --frames: every K-th frame only (default 1)\n"
           "  --screenshot FILE    the last frame, headless\n"
           "  --size WxH           the screen in pixels (default 720x1280)\n"
           "  --help, --version    this text; the app's version\n"
           "\n"
           "Exit status: 0 played (the save written on leaving); 1 a bad configuration or option (one line\n"
           "on stderr); 2 a script action that does not fit what the app waits for.";
}

// error is written only on failure. When an option is repeated the last value wins: "--size 10x10
// --size 20x20" gives 20 × 20.
std::optional<AppOptions> AppOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    AppOptions options;
    bool haveConfig = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Returns at once, so neither --config nor the rest of the line is needed. An unknown
        // option standing before it has already failed.
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            return options;
        }
        if (arg == "--version") {
            options.version = true;
            return options;
        }
        if (arg == "--transcript") {
            options.transcript = true;
            continue;
        }
        if (arg == "--window") {
            options.window = true;
            continue;
        }
        // An option with a value must be named here and in the chain below. Named only here, it
        // would reach the final else and be read as a size.
        const bool takesValue = arg == "--config" || arg == "--data-dir" || arg == "--script" ||
                                arg == "--link" || arg == "--frames" || arg == "--frame-every" ||
                                arg == "--screenshot" || arg == "--size";
        // Stray words end here too, and so does the form "--size=10x10", since names are compared
        // whole.
        if (!takesValue) {
            error = "unknown option '" + arg + "'";
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            error = arg + " needs a value";
            return std::nullopt;
        }
        // The ++i uses up the value, so the loop goes on with the next option. The value is taken
        // as it stands, even if it starts with dashes.
        const std::string& value = args[++i];
        if (arg == "--config") {
            options.config = value;
            haveConfig = true;
        } else if (arg == "--data-dir") {
            options.dataDir = value;
        } else if (arg == "--script") {
            options.script = value;
        } else if (arg == "--link") {
            options.link = value;
        } else if (arg == "--frames") {
            options.frames = value;
        } else if (arg == "--screenshot") {
            options.screenshot = value;
        } else if (arg == "--frame-every") {
            // The upper limit is 1048576. Refusing 0 matters to the run, which divides the frame
            // number by this value.
            const auto every = WholeNumber(value, 1, 1 << 20);
            if (!every) {
                error = "--frame-every needs a whole number of 1 or more, not '" + value + "'";
                return std::nullopt;
            }
            options.frameEvery = *every;
        } else {
            // Only --size is left at this point.
            if (!ParseScreenSize(value, options.width, options.height)) {
                error = "--size needs WIDTHxHEIGHT in pixels, each 1 to 4096, not '" + value + "'";
                return std::nullopt;
            }
        }
    }
    if (!haveConfig) {
        error = "--config FILE is required";
        return std::nullopt;
    }
    // The reverse is allowed: a script without --transcript plays with the ordinary console view.
    if (options.transcript && !options.script) {
        error = "--transcript needs --script";
        return std::nullopt;
    }
    return options;
}

}  // namespace Quillane::Tools
