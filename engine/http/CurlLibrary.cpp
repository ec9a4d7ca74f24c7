#include "engine/http/CurlLibrary.h"

#include <string>

#include "engine/library/SharedLibrary.h"

namespace engine {

const CurlLibrary* CurlLibrary::Get(const char** error) {
    static SharedLibrary library("libcurl.so.4");
    static std::string failure;
    static const CurlLibrary* api = []() -> const CurlLibrary* {
        static CurlLibrary found{};
        decltype(&curl_global_init) global_init = nullptr;
        bool complete = library.loaded();
        const auto need = [&](const char* name, auto& function) { complete = complete && library.Find(name, function); };
        need("curl_global_init", global_init);
        need("curl_easy_init", found.easy_init);
        need("curl_easy_cleanup", found.easy_cleanup);
        need("curl_easy_setopt", found.easy_setopt);
        need("curl_easy_getinfo", found.easy_getinfo);
        need("curl_easy_strerror", found.easy_strerror);
        need("curl_slist_append", found.slist_append);
        need("curl_slist_free_all", found.slist_free_all);
        need("curl_multi_init", found.multi_init);
        need("curl_multi_cleanup", found.multi_cleanup);
        need("curl_multi_add_handle", found.multi_add_handle);
        need("curl_multi_remove_handle", found.multi_remove_handle);
        need("curl_multi_perform", found.multi_perform);
        need("curl_multi_info_read", found.multi_info_read);
        if (!complete) {
            failure = library.error();
            return nullptr;
        }
        global_init(CURL_GLOBAL_DEFAULT);
        return &found;
    }();
    if (error) *error = failure.c_str();
    return api;
}

}  // namespace engine
