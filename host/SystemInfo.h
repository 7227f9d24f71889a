#pragma once

#include <string>

namespace Quillane::Host {

// What the running system says of itself: its kernel's name ("Linux"), release
// ("6.1.0-18-amd64") and the kind of machine ("x86_64"); empty where it does not say.
// Never the host name, which is personal.
struct SystemInfo {
    std::string name;
    std::string release;
    std::string machine;

    static SystemInfo Current();
};

}  // namespace Quillane::Host
