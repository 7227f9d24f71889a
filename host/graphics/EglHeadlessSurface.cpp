/*
 * Brings up an OpenGL ES 3 context with no surface and leaves it current on the constructing
 * thread, so GL calls can follow at once. The display and context are stored as soon as each is
 * obtained, which lets Release undo a half-finished start as well as a complete one. With no
 * surface bound, drawing has to go into framebuffer objects.
 */
#include "host/graphics/EglHeadlessSurface.h"

#include "host/graphics/GraphicsError.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace Quillane::Host {

namespace {

// Call this straight after the failing step: eglGetError reports on the latest EGL call of the
// thread, so another call in between would replace the code.
[[noreturn]] void Fail(const std::string& step) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%04X", static_cast<unsigned>(eglGetError()));
    throw GraphicsError("EGL could not start a headless OpenGL ES 3 context: " + step +
                        " failed (EGL error " + code + "); install libegl-mesa0 and libgl1-mesa-dri");
}

// Matches whole names in a space-separated list; a null list has none. A plain substring search
// would find EGL_KHR_image inside EGL_KHR_image_base, so both ends of a hit are checked and the
// search moves on if either fails.
bool HasExtension(const char* list, const char* name) {
    if (!list) return false;
    const std::size_t length = std::strlen(name);
    for (const char* at = std::strstr(list, name); at; at = std::strstr(at + 1, name)) {
        const bool starts = at == list || at[-1] == ' ';
        const bool ends = at[length] == ' ' || at[length] == '\0';
        if (starts && ends) return true;
    }
    return false;
}

}  // namespace

EglHeadlessSurface::EglHeadlessSurface() {
    // This query needs no display. EGL libraries that do not support it return null, which counts
    // as lacking the platform.
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (!HasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
        throw GraphicsError(
            "EGL could not start a headless OpenGL ES 3 context: the EGL library has no surfaceless platform "
            "(EGL_MESA_platform_surfaceless); install libegl-mesa0 and libgl1-mesa-dri");
    }
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY) Fail("eglGetPlatformDisplay");
    EGLint major = 0;
    EGLint minor = 0;
    if (!eglInitialize(display, &major, &minor)) Fail("eglInitialize");
    display_ = display;
    // The destructor does not run for an object whose constructor throws, so the cleanup has to
    // happen here.
    try {
        // The context is created without choosing a config, which EGL accepts only with this
        // extension.
        if (!HasExtension(eglQueryString(display, EGL_EXTENSIONS), "EGL_KHR_no_config_context")) {
            throw GraphicsError(
                "EGL could not start a headless OpenGL ES 3 context: no EGL_KHR_no_config_context");
        }
        if (!eglBindAPI(EGL_OPENGL_ES_API)) Fail("eglBindAPI");
        const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
        EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
        if (context == EGL_NO_CONTEXT) Fail("eglCreateContext for OpenGL ES 3.0");
        context_ = context;
        if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) Fail("eglMakeCurrent");
    } catch (...) {
        Release();
        throw;
    }
}

EglHeadlessSurface::~EglHeadlessSurface() {
    Release();
}

void EglHeadlessSurface::Release() {
    if (!display_) return;
    // EGL puts off destroying a context while it is current, so it is unbound first.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context_) eglDestroyContext(display_, context_);
    context_ = nullptr;
    // The display stays initialised: EGL has one per platform and process, which other
    // devices may share, and terminating it unloads the driver with its state.
    display_ = nullptr;
}

}  // namespace Quillane::Host
