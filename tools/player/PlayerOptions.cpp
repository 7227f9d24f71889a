/*
 * Turns the argument list into a PlayerOptions in one pass from left to right, then checks the
 * combinations that can only be judged once every argument is known. The first problem ends the
 * parse with one line in error and no options. Files and folders are only stored as paths here;
 * nothing is opened or looked up. An option given twice keeps its last value.
 */
#include "tools/player/PlayerOptions.h"

#include "tools/player/OptionNumbers.h"

namespace Quillane::Tools {

// The adjacent literals join into a single line. Keep it free of line breaks, since Parse puts it
// into the one-line error for a missing story.
const char* PlayerOptions::Usage() {
    return "usage: quillane-player STORY [--episode N] [--chapter N] [--restart] [--data-dir DIR] [--script "
           "FILE] "
           "[--transcript] [--prices FILE] [--rubies N] [--audio-out FILE.wav] [--window] [--frames DIR] "
           "[--frame-every K] [--screenshot FILE.png] [--size WxH]";
}

// The defaults in this text (5 rubies, every frame, 720x1280) are typed by hand and repeat the
// initial values in PlayerOptions, so a change there needs one here too.
std::string PlayerOptions::Help() {
    return std::string(Usage()) +
           "\n"
           "\n"
           "Plays STORY, a folder or a zip archive holding drama.bin and the files it names, in the\n"
           "terminal: each line typed out, choices numbered, the save kept so the next run resumes.\n"
           "\n"
           "Options:\n"
           "  --episode N, --chapter N  the chapter to play (default: the saved one, at first 1 and 1)\n"
           "  --restart                 play the chapter from its beginning, without the saved place,\n"
           "                            variables and backlog (the run saves anew)\n"
           "  --data-dir DIR            the data folder (default: $XDG_DATA_HOME/quillane, else\n"
           "                            ~/.local/share/quillane); saves go to DIR/stories/STORY-ID/\n"
           "  --script FILE             play the reader's actions of FILE, one a line, without a terminal:\n"
           "                            tap, taps N, choose N, yes, no, close, wait S; without --data-dir\n"
           "                            it plays in a fresh temporary data folder (no save kept)\n"
           "  --transcript              with --script: one line per thing shown (TEXT, CHOICE, POPUP,\n"
           "                            YESNO, QTE, END) on stdout, the player's own notices on stderr\n"
           "  --rubies N                the wallet's rubies (default 5)\n"
           "  --prices FILE             a JSON object of purchase ids to prices\n"
           "  --audio-out FILE.wav      the sound into a WAV file\n"
           "  --window                  the scene in an SDL2 window (a click taps; needs a display)\n"
           "  --frames DIR              every frame headless as DIR/frame-00000.png, frame-00001.png, ...\n"
           "  --frame-every K           with --frames: every K-th frame only (default 1)\n"
           "  --screenshot FILE.png     the last frame, headless\n"
           "  --size WxH                the screen in pixels (default 720x1280)\n"
           "  --help, --version         this text; the player's version\n"
           "\n"
           "Keys: Enter or Space go on (and close a message), 1-9 choose, y/n answer a question,\n"
           "a toggles auto mode, p pauses and resumes, b shows the backlog, q (or Ctrl-C) saves and quits.\n"
           "After the end of the chapter, y plays it again from its beginning.\n"
           "\n"
           "Exit status: 0 played (to the end, or saved on leaving); 1 bad input, a folder that can not be\n"
           "written or a story that stops (one line on stderr); 2 a script action that does not fit what\n"
           "the story waits for.";
}

// Whatever does not start with a dash is the story, and it may stand before, between or after the
// options.
std::optional<PlayerOptions> PlayerOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    PlayerOptions options;
    bool haveStory = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Returns at once, so no story is needed and the combination checks at the end are
        // skipped: "--transcript --help" gives the help. An error in an earlier argument still
        // wins, as in "--rubies x --help".
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            return options;
        }
        if (arg == "--version") {
            options.version = true;
            return options;
        }
        // The conditional picks the member itself, not a copy of its value, so the assignment at
        // the end sets that one flag. A new flag needs a place both in the condition and in this
        // chain, or it would set transcript.
        if (arg == "--transcript" || arg == "--window" || arg == "--restart") {
            (arg == "--window"    ? options.window
             : arg == "--restart" ? options.restart
                                  : options.transcript) = true;
            continue;
        }
        // An option that takes a value has to be listed here as well as handled below; without
        // this entry it would be reported as unknown.
        const bool takesValue = arg == "--episode" || arg == "--chapter" || arg == "--data-dir" ||
                                arg == "--script" || arg == "--prices" || arg == "--rubies" ||
                                arg == "--audio-out" || arg == "--frames" || arg == "--frame-every" ||
                                arg == "--screenshot" || arg == "--size";
        if (takesValue) {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return std::nullopt;
            }
            // Steps past the value so that the loop does not read it as an argument of its own.
            // The value is taken whatever it looks like: in "--script --window" the script is a
            // file called "--window" and no window is asked for.
            const std::string& value = args[++i];
            if (arg == "--size") {
                if (!ParseScreenSize(value, options.width, options.height)) {
                    error = "--size needs WIDTHxHEIGHT in pixels, each 1 to 4096, not '" + value + "'";
                    return std::nullopt;
                }
            } else if (arg == "--episode" || arg == "--chapter" || arg == "--rubies" ||
                       arg == "--frame-every") {
                // Rubies may be 0, for an empty wallet, while episodes, chapters and the frame
                // step start at 1. So "--rubies 0" is accepted and "--chapter 0" is refused.
                const auto number = WholeNumber(value, arg == "--rubies" ? 0 : 1);
                if (!number) {
                    error = arg + " needs a whole number" +
                            (arg == "--rubies" ? " of 0 or more" : " of 1 or more") + ", not '" + value + "'";
                    return std::nullopt;
                }
                // Episode and chapter keep the optional, because a session has to tell "not given"
                // from a number to fall back on the saved place. The other two have defaults and
                // take the plain value.
                if (arg == "--episode")
                    options.episode = number;
                else if (arg == "--chapter")
                    options.chapter = number;
                else if (arg == "--frame-every")
                    options.frameEvery = *number;
                else
                    options.rubies = *number;
            } else if (arg == "--data-dir") {
                options.dataDir = value;
            } else if (arg == "--script") {
                options.script = value;
            } else if (arg == "--prices") {
                options.prices = value;
            } else if (arg == "--frames") {
                options.frames = value;
            } else if (arg == "--screenshot") {
                options.screenshot = value;
            } else if (arg == "--audio-out") {
                options.audioOut = value;
            }
            continue;
        }
        // A lone "-" is not treated as an option and goes on to be taken as the story.
        if (arg.starts_with("-") && arg != "-") {
            error = "unknown option " + arg;
            return std::nullopt;
        }
        // A separate flag records that a story was seen, so the test does not depend on what the
        // path holds; even an empty argument counts as one.
        if (haveStory) {
            error = "one story only, not also " + arg;
            return std::nullopt;
        }
        options.story = arg;
        haveStory = true;
    }
    if (!haveStory) {
        error = "no story given; " + std::string(Usage());
        return std::nullopt;
    }
    // These pairs are checked after the loop because the options may come in either order:
    // "--transcript --script f" is as good as the reverse.
    if (options.transcript && !options.script) {
        error = "--transcript goes with --script: an interactive run shows the story itself";
        return std::nullopt;
    }
    if (options.window && (options.frames || options.screenshot)) {
        error = "--window shows the scene; --frames and --screenshot draw it headless, without one";
        return std::nullopt;
    }
    return options;
}

}  // namespace Quillane::Tools
