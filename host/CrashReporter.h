#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Quillane::Host {

// Our stand-in for an engine's crash reporter: user metadata (key, value) that a crash
// report carries. On a fatal signal the handler writes the metadata to stderr before the
// process dies, so a crash log tells which build, user and screen were current.
class CrashReporter {
public:
    static void SetUserMetadata(std::string_view key, std::string_view value);
    static std::map<std::string, std::string, std::less<>> UserMetadata();

    // Installs the handler for SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT once per process.
    static void InstallSignalHandler();
};

}  // namespace Quillane::Host
