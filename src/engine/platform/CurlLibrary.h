#pragma once

#include "engine/platform/SharedLibrary.h"

#include <curl/curl.h>
#include <string>

namespace Engine {

/// libcurl, opened the first time a web request is sent instead of when the program starts: most runs
/// never fetch anything, and loading the library with everything it depends on is a good part of the
/// start-up. Only the functions the requests use are looked up.
class CurlLibrary {
public:
    /// The shared library opened, as the Debian package installs it.
    static constexpr const char* FileName = "libcurl.so.4";

    /// The library, opened and globally initialized once; nullptr when it cannot be opened, with the reason
    /// in `error`.
    static const CurlLibrary* Get(std::string& error);

    CURLM* (*multiInit)() = nullptr;
    CURLMcode (*multiAddHandle)(CURLM*, CURL*) = nullptr;
    CURLMcode (*multiRemoveHandle)(CURLM*, CURL*) = nullptr;
    CURLMcode (*multiPerform)(CURLM*, int*) = nullptr;
    CURLMsg* (*multiInfoRead)(CURLM*, int*) = nullptr;
    CURLMcode (*multiCleanup)(CURLM*) = nullptr;
    CURL* (*easyInit)() = nullptr;
    CURLcode (*easySetopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...) = nullptr;
    const char* (*easyStrerror)(CURLcode) = nullptr;
    void (*easyCleanup)(CURL*) = nullptr;

private:
    CurlLibrary() = default;
    friend const CurlLibrary* OpenOnce<CurlLibrary>(std::string& error);
    /// Opens the library and looks every function up; false with the reason in `error`.
    bool Open(std::string& error);
};

} // namespace Engine
