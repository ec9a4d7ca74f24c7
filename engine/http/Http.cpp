#include "engine/http/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

#include "engine/core/Engine.h"

namespace engine {

namespace {

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t AppendBody(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

}  // namespace

struct Http::Transfer {
    std::shared_ptr<HttpOperation> operation;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    char errorText[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
};

Http::Http() {
    InitCurlOnce();
    multi_ = curl_multi_init();
}

Http::~Http() {
    for (auto& transfer : running_) curl_multi_remove_handle(static_cast<CURLM*>(multi_), transfer->easy);
    running_.clear();
    if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

Http* Http::Current() {
    return Engine::HasCurrent() ? Engine::Current().GetSystem<Http>() : nullptr;
}

std::shared_ptr<HttpOperation> Http::Send(HttpRequest request) {
    auto operation = std::make_shared<HttpOperation>();
    operation->request = std::move(request);
    const HttpRequest& r = operation->request;

    auto transfer = std::make_unique<Transfer>();
    transfer->operation = operation;
    transfer->easy = curl_easy_init();
    CURL* easy = transfer->easy;
    if (!multi_ || !easy) {
        operation->result = HttpResult::ConnectionError;
        operation->error = "cannot start a request";
        operation->Finish();
        return operation;
    }
    curl_easy_setopt(easy, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, r.redirectLimit > 0 ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(r.redirectLimit));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(r.timeoutSeconds * 1000.0));
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &operation->body);
    if (r.method == "HEAD") {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else if (r.method == "POST") {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r.body.c_str());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(r.body.size()));
    } else if (r.method != "GET") {
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, r.method.c_str());
        if (!r.body.empty()) {
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r.body.c_str());
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(r.body.size()));
        }
    }
    for (const auto& [name, value] : r.headers)
        transfer->headers = curl_slist_append(transfer->headers, (name + ": " + value).c_str());
    if (transfer->headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);

    if (curl_multi_add_handle(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
        operation->result = HttpResult::ConnectionError;
        operation->error = "cannot start a request";
        operation->Finish();
        return operation;
    }
    running_.push_back(std::move(transfer));
    return operation;
}

void Http::Poll() {
    if (running_.empty()) return;
    CURLM* multi = static_cast<CURLM*>(multi_);
    int stillRunning = 0;
    curl_multi_perform(multi, &stillRunning);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        const auto it = std::find_if(running_.begin(), running_.end(),
                                     [&](const auto& t) { return t->easy == message->easy_handle; });
        if (it == running_.end()) continue;
        std::unique_ptr<Transfer> transfer = std::move(*it);
        running_.erase(it);
        curl_multi_remove_handle(multi, transfer->easy);
        Finish(*transfer, message->data.result);
    }
}

void Http::Finish(Transfer& transfer, int curlCode) {
    HttpOperation& operation = *transfer.operation;
    if (curlCode == CURLE_OK) {
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &operation.responseCode);
        operation.result = operation.responseCode >= 400 ? HttpResult::ProtocolError : HttpResult::Success;
    } else {
        operation.result = HttpResult::ConnectionError;
        operation.error = transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(static_cast<CURLcode>(curlCode));
    }
    operation.Finish();
}

}  // namespace engine
