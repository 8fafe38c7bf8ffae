/*
 * Fills the table of libcurl function pointers from the shared library at run time, then
 * initializes libcurl, and reports success only when both steps worked.
 */
#include "engine/platform/CurlLibrary.h"

#include "engine/platform/SharedLibrary.h"

namespace Engine {

const CurlLibrary* CurlLibrary::Get(std::string& error) {
    return OpenOnce<CurlLibrary>(error);
}

bool CurlLibrary::Open(std::string& error) {
    SharedLibrary library;
    CURLcode (*globalInit)(long) = nullptr;
    // The chain stops at the first step that fails: no later lookup runs, and the pointers after
    // it stay null, so a table whose Open failed must not be used.
    const bool found = library.Open(FileName, error) && library.Find("curl_global_init", globalInit, error) &&
                       library.Find("curl_multi_init", multiInit, error) &&
                       library.Find("curl_multi_add_handle", multiAddHandle, error) &&
                       library.Find("curl_multi_remove_handle", multiRemoveHandle, error) &&
                       library.Find("curl_multi_perform", multiPerform, error) &&
                       library.Find("curl_multi_info_read", multiInfoRead, error) &&
                       library.Find("curl_multi_cleanup", multiCleanup, error) &&
                       library.Find("curl_easy_init", easyInit, error) &&
                       library.Find("curl_easy_setopt", easySetopt, error) &&
                       library.Find("curl_easy_getinfo", easyGetinfo, error) &&
                       library.Find("curl_easy_strerror", easyStrerror, error) &&
                       library.Find("curl_easy_cleanup", easyCleanup, error);
    if (!found) {
        return false;
    }
    // libcurl's global setup has to come before its other calls, so it is part of opening. Its
    // pointer is needed only here and stays a local.
    if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        error = "libcurl could not be initialized";
        return false;
    }
    return true;
}

} // namespace Engine
