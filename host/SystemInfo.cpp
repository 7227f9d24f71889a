/*
 * Copies three uname fields into strings; when the call fails, all stay empty.
 */
#include "host/SystemInfo.h"

#include <sys/utsname.h>

namespace Quillane::Host {

SystemInfo SystemInfo::Current() {
    utsname system{};
    if (::uname(&system) != 0) return {};
    return {system.sysname, system.release, system.machine};
}

}  // namespace Quillane::Host
