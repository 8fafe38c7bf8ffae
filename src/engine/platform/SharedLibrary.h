#pragma once

#include <string>

namespace Engine {

/// A shared library opened while the program runs (dlopen) rather than when it starts, for the libraries
/// only some runs need; it stays open for the rest of the process. The functions are looked up by name.
class SharedLibrary {
public:
    /// Opens `fileName` (a soname such as "libcurl.so.4"); false with the loader's reason in `error`.
    bool Open(const char* fileName, std::string& error);

    /// Looks `name` up into `function`; false with the reason in `error`.
    template <class Function>
    bool Find(const char* name, Function& function, std::string& error) const {
        void* symbol = Symbol(name, error);
        function = reinterpret_cast<Function>(symbol);
        return symbol != nullptr;
    }

private:
    void* Symbol(const char* name, std::string& error) const;

    void* handle_ = nullptr;
    std::string fileName_;
};

} // namespace Engine
