#include "host/SharedLibrary.h"

#include <dlfcn.h>

#include <utility>

namespace Quillane::Host {
namespace {

std::string LoaderError() {
    const char* error = dlerror();
    return error ? error : "unknown error";
}

}  // namespace

std::optional<SharedLibrary> SharedLibrary::Open(const std::string& name, std::string& error) {
    // The loader takes an empty name for the program itself.
    if (name.empty()) {
        error = "no library named";
        return std::nullopt;
    }
    void* handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        error = LoaderError();
        return std::nullopt;
    }
    return SharedLibrary(handle);
}

SharedLibrary::~SharedLibrary() {
    Close();
}

SharedLibrary::SharedLibrary(SharedLibrary&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)), keep_(other.keep_) {}

SharedLibrary& SharedLibrary::operator=(SharedLibrary&& other) noexcept {
    if (this != &other) {
        Close();
        handle_ = std::exchange(other.handle_, nullptr);
        keep_ = other.keep_;
    }
    return *this;
}

void SharedLibrary::Close() {
    if (handle_ && !keep_) dlclose(handle_);
    handle_ = nullptr;
}

void* SharedLibrary::Symbol(const char* name, std::string& error) const {
    // A null handle would search every loaded library.
    if (!handle_) {
        error = "the library is not open";
        return nullptr;
    }
    // Cleared first, so that the error is this lookup's.
    dlerror();
    void* symbol = dlsym(handle_, name);
    if (!symbol) error = LoaderError();
    return symbol;
}

}  // namespace Quillane::Host
