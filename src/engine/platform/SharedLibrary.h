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

/// The one instance of a library's function table `Table`, opened on the first call (`Table::Open(error)`
/// opens the library and looks its functions up). nullptr, with the reason in `error`, when it could not be
/// opened, on that call and every later one.
template <class Table>
const Table* OpenOnce(std::string& error) {
    struct Opened {
        Table table;
        std::string error;
        bool open = false;
    };
    static const Opened opened = [] {
        Opened attempt;
        attempt.open = attempt.table.Open(attempt.error);
        return attempt;
    }();
    if (!opened.open) {
        error = opened.error;
        return nullptr;
    }
    return &opened.table;
}

} // namespace Engine
