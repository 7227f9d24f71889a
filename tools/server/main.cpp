// quillane-server: serves dramas to quillane-app on 127.0.0.1 (see --help).
#include "host/StopSignals.h"
#include "tools/server/DramaServer.h"
#include "tools/server/ServerOptions.h"

#include <iostream>
#include <stdexcept>

int main(int argc, char** argv) {
    using namespace Quillane::Server;
    ServerOptions options;
    try {
        options = ServerOptions::Parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        std::cerr << "quillane-server: " << error.what() << "\n" << ServerOptions::Usage();
        return 2;
    }
    if (options.help) {
        std::cout << ServerOptions::Usage();
        return 0;
    }
    try {
        Quillane::Host::StopSignals::Block();
        DramaServer server(std::move(options.settings));
        for (const auto& [target, fault] : options.faults) {
            if (target == "oauth")
                server.Core().SetOauthFault(fault);
            else if (target == "storage")
                server.Core().SetStorageFault(fault);
            else
                server.Core().SetFault(target, fault);
        }
        std::cout << server.Core().Port() << std::endl;
        Quillane::Host::StopSignals::Wait();
    } catch (const std::exception& error) {
        std::cerr << "quillane-server: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
