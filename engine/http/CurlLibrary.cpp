/*
 * Fills a table of libcurl function pointers from the shared library at run time, through which
 * the rest of the program calls curl. The loader callback reports success only when each listed
 * function was found, because the first failed look-up ends the chain, and only then is curl's
 * global set-up run.
 */
#include "engine/http/CurlLibrary.h"

#include "engine/library/SharedLibrary.h"

namespace engine {

const CurlLibrary* CurlLibrary::Get(const char** error) {
    return OpenLibraryOnce<CurlLibrary>("libcurl.so.4", [](SharedLibrary& library, CurlLibrary& api) {
        decltype(&curl_global_init) global_init = nullptr;
        const bool complete =
            library.Find("curl_global_init", global_init) && library.Find("curl_easy_init", api.easy_init) &&
            library.Find("curl_easy_cleanup", api.easy_cleanup) && library.Find("curl_easy_setopt", api.easy_setopt) &&
            library.Find("curl_easy_getinfo", api.easy_getinfo) && library.Find("curl_easy_strerror", api.easy_strerror) &&
            library.Find("curl_slist_append", api.slist_append) && library.Find("curl_slist_free_all", api.slist_free_all) &&
            library.Find("curl_multi_init", api.multi_init) && library.Find("curl_multi_cleanup", api.multi_cleanup) &&
            library.Find("curl_multi_add_handle", api.multi_add_handle) &&
            library.Find("curl_multi_remove_handle", api.multi_remove_handle) &&
            library.Find("curl_multi_perform", api.multi_perform) && library.Find("curl_multi_info_read", api.multi_info_read);
        // curl_global_init has to come before other curl calls, so it runs here, before a caller
        // can have the table; its pointer stays local because nothing needs it again.
        if (complete) global_init(CURL_GLOBAL_DEFAULT);
        return complete;
    }, error);
}

}  // namespace engine
