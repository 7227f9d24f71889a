#pragma once

#include <optional>
#include <string>

namespace Quillane::Host {

// A library loaded at run time (a back end that may be missing), closed when the object
// goes unless it is kept loaded.
class SharedLibrary {
public:
    // The library by file name, found the way the dynamic loader finds libraries, with
    // every symbol resolved now; empty with error set when it can not be loaded.
    static std::optional<SharedLibrary> Open(const std::string& name, std::string& error);

    ~SharedLibrary();
    SharedLibrary(SharedLibrary&& other) noexcept;
    SharedLibrary& operator=(SharedLibrary&& other) noexcept;
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // The address of a function or variable of the library; nullptr with error set when
    // it has none of that name (or this object was moved from).
    void* Symbol(const char* name, std::string& error) const;

    // Leaves the library loaded for the rest of the process (libraries whose plugins keep
    // process-wide state must not be unloaded).
    void KeepLoaded() { keep_ = true; }

private:
    explicit SharedLibrary(void* handle) : handle_(handle) {}
    void Close();

    void* handle_ = nullptr;
    bool keep_ = false;
};

}  // namespace Quillane::Host
