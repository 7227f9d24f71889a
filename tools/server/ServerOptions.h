#pragma once

#include "tools/server/DramaServer.h"
#include "tools/server/Fault.h"

#include <map>
#include <string>
#include <vector>

namespace Quillane::Server {

// The command line of quillane-server.
struct ServerOptions {
    DramaServerSettings settings;
    // Fault switches by target: an API code, "oauth" or "storage".
    std::map<std::string, Fault> faults;
    bool help = false;

    // Throws std::invalid_argument with a message for the user on a bad command line.
    static ServerOptions Parse(const std::vector<std::string>& arguments);
    // One switch: "TARGET=SWITCH[,SWITCH...]", each SWITCH one of status:N, http:N, delay:MS,
    // bad-body, drop, times:N.
    static std::pair<std::string, Fault> ParseFault(const std::string& text);
    static const char* Usage();
};

}  // namespace Quillane::Server
