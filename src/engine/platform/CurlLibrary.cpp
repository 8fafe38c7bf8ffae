#include "engine/platform/CurlLibrary.h"

#include <dlfcn.h>

namespace Engine {

namespace {

template <class Function>
bool Find(void* library, const char* name, Function& function, std::string& error) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (function == nullptr) {
        error = std::string(CurlLibrary::FileName) + " has no " + name;
        return false;
    }
    return true;
}

} // namespace

const CurlLibrary* CurlLibrary::Get(std::string& error) {
    static const CurlLibrary library = [] {
        CurlLibrary opened;
        opened.open_ = opened.Open();
        return opened;
    }();
    if (!library.open_) {
        error = library.error_;
        return nullptr;
    }
    return &library;
}

bool CurlLibrary::Open() {
    void* library = dlopen(FileName, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        const char* reason = dlerror();
        error_ = reason != nullptr ? reason : std::string("cannot open ") + FileName;
        return false;
    }
    CURLcode (*globalInit)(long) = nullptr;
    const bool found = Find(library, "curl_global_init", globalInit, error_) &&
                       Find(library, "curl_multi_init", multiInit, error_) &&
                       Find(library, "curl_multi_add_handle", multiAddHandle, error_) &&
                       Find(library, "curl_multi_remove_handle", multiRemoveHandle, error_) &&
                       Find(library, "curl_multi_perform", multiPerform, error_) &&
                       Find(library, "curl_multi_info_read", multiInfoRead, error_) &&
                       Find(library, "curl_multi_cleanup", multiCleanup, error_) &&
                       Find(library, "curl_easy_init", easyInit, error_) &&
                       Find(library, "curl_easy_setopt", easySetopt, error_) &&
                       Find(library, "curl_easy_getinfo", easyGetinfo, error_) &&
                       Find(library, "curl_easy_strerror", easyStrerror, error_) &&
                       Find(library, "curl_easy_cleanup", easyCleanup, error_);
    if (!found) {
        return false;
    }
    if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        error_ = "libcurl could not be initialized";
        return false;
    }
    return true;
}

} // namespace Engine
