#include "host/Guarded.h"

#include "host/Log.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Quillane::Host {

void LogEscaped(std::string_view where, std::exception_ptr error) {
    std::string message(where);
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        message += " failed: ";
        message += e.what();
    } catch (...) {
        message += " failed with an exception that is not a std::exception";
    }
    Log::Error(message);
}

std::string TypeName(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace Quillane::Host
