/*
 * Runs HTTP requests side by side on one curl multi handle. Send sets up an easy handle and puts
 * the transfer in running_, Poll moves the transfers forward and matches curl's end messages to
 * them, and Finish turns curl's code into the operation's result. The caller and the transfer
 * share the operation, into whose body curl writes as data arrives. This state has no lock, so
 * Send and Poll belong on the same thread.
 */
#include "engine/http/Http.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/http/CurlLibrary.h"

namespace engine {

namespace {

// curl calls this for each piece of the body, which is not null-terminated; returning any number
// other than the bytes received makes curl abort the transfer.
size_t AppendBody(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

}  // namespace

// What one request needs until it ends. curl keeps plain pointers to errorText, the header list
// and the operation's body strings, so a Transfer lives on the heap, where its address stays the
// same while running_ grows.
struct Http::Transfer {
    std::shared_ptr<HttpOperation> operation;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    char errorText[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        // a transfer exists only once the library is open
        const CurlLibrary* curl = CurlLibrary::Get();
        // The easy handle goes first because it still points to the header list.
        if (easy) curl->easy_cleanup(easy);
        if (headers) curl->slist_free_all(headers);
    }
};

Http::Http() = default;

Http::~Http() {
    if (!multi_) return;
    const CurlLibrary* curl = CurlLibrary::Get();
    // Each easy handle must leave the multi handle before its own clean-up, and the multi handle
    // goes last.
    for (auto& transfer : running_) curl->multi_remove_handle(static_cast<CURLM*>(multi_), transfer->easy);
    running_.clear();
    curl->multi_cleanup(static_cast<CURLM*>(multi_));
}

Http* Http::Current() {
    return Engine::HasCurrent() ? Engine::Current().GetSystem<Http>() : nullptr;
}

std::shared_ptr<HttpOperation> Http::Send(HttpRequest request) {
    auto operation = std::make_shared<HttpOperation>();
    // The request moves into the operation before curl is set up, so that the pointers given to
    // curl below refer to strings that live as long as the operation.
    operation->request = std::move(request);
    const HttpRequest& r = operation->request;

    const char* missing = "";
    const CurlLibrary* curl = CurlLibrary::Get(&missing);
    if (!curl) {
        operation->result = HttpResult::ConnectionError;
        operation->error = std::string("cannot start a request: ") + missing;
        operation->Finish();
        return operation;
    }
    // the first request opens the connection pool
    if (!multi_) multi_ = curl->multi_init();
    auto transfer = std::make_unique<Transfer>();
    transfer->operation = operation;
    transfer->easy = curl->easy_init();
    CURL* easy = transfer->easy;
    if (!multi_ || !easy) {
        operation->result = HttpResult::ConnectionError;
        operation->error = "cannot start a request";
        operation->Finish();
        return operation;
    }
    curl->easy_setopt(easy, CURLOPT_URL, r.url.c_str());
    curl->easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl->easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl->easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl->easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl->easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // With a limit of 0 a redirect is not followed: a 302 is then the final answer and ends as
    // Success, being below 400.
    curl->easy_setopt(easy, CURLOPT_FOLLOWLOCATION, r.redirectLimit > 0 ? 1L : 0L);
    curl->easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(r.redirectLimit));
    curl->easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(r.timeoutSeconds * 1000.0));
    curl->easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    curl->easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendBody);
    curl->easy_setopt(easy, CURLOPT_WRITEDATA, &operation->body);
    if (r.method == "HEAD") {
        curl->easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else if (r.method == "POST") {
        curl->easy_setopt(easy, CURLOPT_POST, 1L);
        // curl does not copy the body but reads it from operation->request while sending; the
        // explicit size lets it contain null bytes.
        curl->easy_setopt(easy, CURLOPT_POSTFIELDS, r.body.c_str());
        curl->easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(r.body.size()));
    } else if (r.method != "GET") {
        // CUSTOMREQUEST replaces only the method word, so a PUT with a body is otherwise sent the
        // way curl sends a POST.
        curl->easy_setopt(easy, CURLOPT_CUSTOMREQUEST, r.method.c_str());
        if (!r.body.empty()) {
            curl->easy_setopt(easy, CURLOPT_POSTFIELDS, r.body.c_str());
            curl->easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(r.body.size()));
        }
    }
    for (const auto& [name, value] : r.headers)
        transfer->headers = curl->slist_append(transfer->headers, (name + ": " + value).c_str());
    if (transfer->headers) curl->easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);

    if (curl->multi_add_handle(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
        operation->result = HttpResult::ConnectionError;
        operation->error = "cannot start a request";
        operation->Finish();
        return operation;
    }
    // Nothing has been sent yet: the transfer makes its first progress in the next Poll.
    running_.push_back(std::move(transfer));
    return operation;
}

void Http::Poll() {
    if (running_.empty()) return;
    const CurlLibrary* curl = CurlLibrary::Get();
    CURLM* multi = static_cast<CURLM*>(multi_);
    int stillRunning = 0;
    curl->multi_perform(multi, &stillRunning);
    int left = 0;
    while (CURLMsg* message = curl->multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        const auto it = std::find_if(running_.begin(), running_.end(),
                                     [&](const auto& t) { return t->easy == message->easy_handle; });
        if (it == running_.end()) continue;
        // Taken out of running_ before Finish, since a `completed` handler may call Send, which
        // adds to the same vector.
        std::unique_ptr<Transfer> transfer = std::move(*it);
        running_.erase(it);
        curl->multi_remove_handle(multi, transfer->easy);
        Finish(*transfer, message->data.result);
    }
}

void Http::Finish(Transfer& transfer, int curlCode) {
    HttpOperation& operation = *transfer.operation;
    const CurlLibrary* curl = CurlLibrary::Get();
    // CURLE_OK means that an answer came, whatever its code: 204 becomes Success, 404
    // ProtocolError.
    if (curlCode == CURLE_OK) {
        curl->easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &operation.responseCode);
        operation.result = operation.responseCode >= 400 ? HttpResult::ProtocolError : HttpResult::Success;
    } else {
        operation.result = HttpResult::ConnectionError;
        operation.error = transfer.errorText[0] ? transfer.errorText : curl->easy_strerror(static_cast<CURLcode>(curlCode));
    }
    operation.Finish();
}

}  // namespace engine
