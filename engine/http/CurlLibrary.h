#pragma once
#include <curl/curl.h>

namespace engine {

// libcurl's functions, opened with the first request (curl and the TLS stack under it are a third
// of the program's libraries); null when the library is missing, with a one-line reason.
struct CurlLibrary {
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_slist_append) slist_append;
    decltype(&curl_slist_free_all) slist_free_all;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_cleanup) multi_cleanup;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_info_read) multi_info_read;

    // The library, initialised once; null when it cannot be opened (`error` says why).
    static const CurlLibrary* Get(const char** error = nullptr);
};

}  // namespace engine
