/*
 * Turns the command line into settings and a map of fault switches, or throws
 * std::invalid_argument with a text meant for the user. Parse walks the arguments once and hands
 * each --fault value to ParseFault; numbers from both pass through Integer, which applies the
 * range. What depends on several options, such as the required drama folder and the default data
 * folder, is settled after the walk.
 */
#include "tools/server/ServerOptions.h"

#include "host/AppPaths.h"

#include <charconv>
#include <sstream>
#include <stdexcept>

namespace Quillane::Server {
namespace {

// Accepts the text only if all of it is a decimal number within the range, both ends included.
// "80x" fails because parsing stops before the end, and a number too large for int fails through
// the error code. from_chars takes no leading blank or plus sign, so " 80" and "+80" are refused
// as well.
int Integer(const std::string& text, const std::string& what, int least, int most) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || at != end || value < least || value > most)
        throw std::invalid_argument(what + " must be a number from " + std::to_string(least) + " to " +
                                    std::to_string(most) + ", not \"" + text + "\"");
    return value;
}

// Exactly six ASCII digits, leading zeros included: "050001" is a code and "50001" is not. Codes
// stay text throughout, as a number would lose the zero.
bool IsApiCode(const std::string& text) {
    if (text.size() != 6) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

}  // namespace

// The defaults and switch names in this text are typed by hand; a change in CoreSettings, Parse or
// ParseFault has to be repeated here.
const char* ServerOptions::Usage() {
    return "Usage: quillane-server --drama DIR [--drama DIR ...] [--data-dir DIR] [--port N]\n"
           "         [--client-id ID] [--client-secret TEXT] [--log] [--fault TARGET=SWITCH[,...]] ...\n"
           "\n"
           "Serves the dramas of the folders (each with its server.json) to quillane-app on 127.0.0.1:\n"
           "the OAuth token endpoint at /oauth/token, the API at /api and the files at /storage/.\n"
           "Prints the port it listens on as one line on stdout, then runs until SIGINT or SIGTERM.\n"
           "\n"
           "  --drama DIR           a drama folder; several may be given\n"
           "  --data-dir DIR        where the readers' state is kept (default: the user's data\n"
           "                        folder, quillane/server); a run with the same folder continues\n"
           "  --port N              the port on 127.0.0.1; 0, the default, takes a free one\n"
           "  --client-id ID        the OAuth client id the app must send (default 2)\n"
           "  --client-secret TEXT  the OAuth client secret the app must send\n"
           "                        (default loopback-client-secret)\n"
           "  --fault TARGET=SWITCH a fault switch for tests, off unless given. TARGET is an API\n"
           "                        code, oauth or storage; SWITCH is status:N (answer with that\n"
           "                        X-Status), http:N (that HTTP error), delay:MS, bad-body, drop\n"
           "                        (apply, then cut the reply) or times:N (the next N requests)\n"
           "  --log                 one line per request on stderr (route and API codes only)\n"
           "  --help                this text\n";
}

// Example: "050001=status:3,times:2" gives the target "050001" and a fault with xStatus 3 for the
// next two hits. If a switch is repeated, its last value counts.
std::pair<std::string, Fault> ServerOptions::ParseFault(const std::string& text) {
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos)
        throw std::invalid_argument("--fault needs TARGET=SWITCH, not \"" + text + "\"");
    const std::string target = text.substr(0, equals);
    if (target != "oauth" && target != "storage" && !IsApiCode(target))
        throw std::invalid_argument("--fault: \"" + target +
                                    "\" is neither an API code nor oauth or storage");
    Fault fault;
    std::istringstream items(text.substr(equals + 1));
    std::string item;
    bool any = false;
    // An empty item between two commas is refused as an unknown switch, while a comma at the very
    // end adds no item and passes.
    while (std::getline(items, item, ',')) {
        const std::size_t colon = item.find(':');
        // Without a colon the position is npos, so the name is the whole item and the value stays
        // empty. "status" alone therefore fails in Integer, as an empty text is no number.
        const std::string name = item.substr(0, colon);
        const std::string value = colon == std::string::npos ? std::string() : item.substr(colon + 1);
        if (name == "status") {
            fault.xStatus = Integer(value, "status", 1, 1000);
        } else if (name == "http") {
            // The lower bound matches ServerCore::Before, which ignores an HTTP status below 400.
            fault.httpStatus = Integer(value, "http", 400, 599);
        } else if (name == "delay") {
            // In milliseconds, so at most ten minutes.
            fault.delay = std::chrono::milliseconds(Integer(value, "delay", 0, 600000));
        } else if (name == "times") {
            fault.times = Integer(value, "times", 1, 1000000);
        } else if (name == "bad-body" && colon == std::string::npos) {
            // Reached only without a colon; "bad-body:1" falls through to the unknown-switch
            // error, so a value is not silently dropped.
            fault.malformedBody = true;
        } else if (name == "drop" && colon == std::string::npos) {
            fault.dropReply = true;
        } else {
            throw std::invalid_argument("--fault: unknown switch \"" + item + "\"");
        }
        any = true;
    }
    // Catches "oauth=", where the loop finds no item and the switch would do nothing.
    if (!any) throw std::invalid_argument("--fault " + target + " names no switch");
    return {target, fault};
}

ServerOptions ServerOptions::Parse(const std::vector<std::string>& arguments) {
    ServerOptions options;
    // Switched off before any option is read; no option turns it back on.
    options.settings.core.keepRequestLog = false;
    bool dataGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // Moves i on to the value, so the loop does not read it as an option. Call it once per
        // option. The next argument is taken as it is, even if it begins with dashes.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= arguments.size()) throw std::invalid_argument(option + " needs a value");
            return arguments[++i];
        };
        // Does not end the walk: a bad option after --help still throws.
        if (option == "--help" || option == "-h") {
            options.help = true;
        } else if (option == "--drama") {
            options.settings.dramaFolders.emplace_back(value());
        } else if (option == "--data-dir") {
            options.settings.dataFolder = value();
            // An empty folder is refused here, as it would otherwise count as given and suppress
            // the default.
            if (options.settings.dataFolder.empty()) throw std::invalid_argument("--data-dir needs a folder");
            dataGiven = true;
        } else if (option == "--port") {
            options.settings.core.port = Integer(value(), "--port", 0, 65535);
        } else if (option == "--client-id") {
            options.settings.core.clientId = value();
        } else if (option == "--client-secret") {
            options.settings.core.clientSecret = value();
        } else if (option == "--log") {
            options.settings.core.printRequests = true;
        } else if (option == "--fault") {
            auto [target, fault] = ParseFault(value());
            // A second --fault for the same target replaces the first; their switches are not
            // merged.
            options.faults[target] = fault;
        } else {
            throw std::invalid_argument("unknown option \"" + option + "\"");
        }
    }
    // Returns before the check for drama folders, so --help works on its own.
    if (options.help) return options;
    if (options.settings.dramaFolders.empty())
        throw std::invalid_argument("at least one --drama folder is needed");
    // The environment is consulted only when no --data-dir was given.
    if (!dataGiven) options.settings.dataFolder = Host::AppPaths::FromEnvironment().dataFolder / "server";
    return options;
}

}  // namespace Quillane::Server
