#include "engine/platform/CurlLibrary.h"

#include "engine/platform/SharedLibrary.h"

namespace Engine {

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
    SharedLibrary library;
    CURLcode (*globalInit)(long) = nullptr;
    const bool found = library.Open(FileName, error_) &&
                       library.Find("curl_global_init", globalInit, error_) &&
                       library.Find("curl_multi_init", multiInit, error_) &&
                       library.Find("curl_multi_add_handle", multiAddHandle, error_) &&
                       library.Find("curl_multi_remove_handle", multiRemoveHandle, error_) &&
                       library.Find("curl_multi_perform", multiPerform, error_) &&
                       library.Find("curl_multi_info_read", multiInfoRead, error_) &&
                       library.Find("curl_multi_cleanup", multiCleanup, error_) &&
                       library.Find("curl_easy_init", easyInit, error_) &&
                       library.Find("curl_easy_setopt", easySetopt, error_) &&
                       library.Find("curl_easy_getinfo", easyGetinfo, error_) &&
                       library.Find("curl_easy_strerror", easyStrerror, error_) &&
                       library.Find("curl_easy_cleanup", easyCleanup, error_);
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
