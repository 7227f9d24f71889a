/*
 * Returns the text the build supplies as the QUILLANE_VERSION macro.
 */
#include "host/BuildVersion.h"

namespace Quillane::Host {

std::string_view BuildVersion() {
    return QUILLANE_VERSION;
}

}  // namespace Quillane::Host
