#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <typeinfo>

namespace Quillane::Host {

// Logs an exception that escaped `where` as an error: "<where> failed: <what>".
void LogEscaped(std::string_view where, std::exception_ptr error);

// The readable name of a type, for log lines ("Quillane::Player::Engine").
std::string TypeName(const std::type_info& type);

// Runs call and returns true; an exception escaping it is logged (describe() names
// the call, built only on failure) and goes no further, and the result is false. The
// frame loop wraps every call into components, services and steps in this, since an
// exception escaping the loop would end the process.
template <class Call, class Describe>
bool Guarded(Call&& call, Describe&& describe) {
    try {
        call();
        return true;
    } catch (...) {
        LogEscaped(describe(), std::current_exception());
        return false;
    }
}

}  // namespace Quillane::Host
