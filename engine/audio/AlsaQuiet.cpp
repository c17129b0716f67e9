#include "engine/audio/AlsaQuiet.h"

#include <dlfcn.h>

namespace {
// ALSA's error-handler shape: file, line, function, error number, then a printf format.
using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetErrorHandler = int (*)(ErrorHandler);

void Silent(const char* /*file*/, int /*line*/, const char* /*function*/, int /*err*/, const char* /*fmt*/, ...) {}
}  // namespace

void AlsaQuiet::Install() {
    static bool installed = false;
    if (installed) {
        return;
    }
    installed = true;
    // Kept loaded for the life of the program: SDL uses the same library later.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (alsa == nullptr) {
        return;
    }
    if (auto set = reinterpret_cast<SetErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) {
        set(&Silent);
    }
}
