/*
 * Opens a shared library at run time with its symbols resolved up front, then looks up functions
 * by name, keeping the latest failure's text.
 */
#include "engine/library/SharedLibrary.h"

#include <dlfcn.h>

namespace engine {

SharedLibrary::SharedLibrary(const char* fileName) {
    handle_ = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
    if (!handle_) error_ = dlerror();
}

void* SharedLibrary::Symbol(const char* name) {
    if (!handle_) return nullptr;
    void* symbol = dlsym(handle_, name);
    if (!symbol) error_ = std::string("no ") + name + " in the library";
    return symbol;
}

}  // namespace engine
