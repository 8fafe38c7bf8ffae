/*
 * Loads a library with dlopen and looks symbols up by name, turning failures into text for the
 * caller.
 */
#include "engine/platform/SharedLibrary.h"

#include <dlfcn.h>

namespace Engine {

bool SharedLibrary::Open(const char* fileName, std::string& error) {
    fileName_ = fileName;
    // RTLD_NOW makes unresolved functions fail here, where the reason can be returned, not at a
    // later call.
    handle_ = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) {
        const char* reason = dlerror();
        error = reason != nullptr ? reason : "cannot open " + fileName_;
        return false;
    }
    return true;
}

void* SharedLibrary::Symbol(const char* name, std::string& error) const {
    void* symbol = handle_ != nullptr ? dlsym(handle_, name) : nullptr;
    if (symbol == nullptr) {
        error = fileName_ + " has no " + name;
    }
    return symbol;
}

} // namespace Engine
