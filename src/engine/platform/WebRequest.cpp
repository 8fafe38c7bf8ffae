#include "engine/platform/WebRequest.h"

#include <curl/curl.h>
#include <mutex>

namespace Engine {

namespace {

void EnsureCurlInitialized() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string TrimLine(std::string text) {
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' ')) {
        text.pop_back();
    }
    return text;
}

} // namespace

struct WebRequest::Transfer {
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        if (multi != nullptr && easy != nullptr) {
            curl_multi_remove_handle(multi, easy);
        }
        if (easy != nullptr) {
            curl_easy_cleanup(easy);
        }
        if (multi != nullptr) {
            curl_multi_cleanup(multi);
        }
    }
};

WebRequest::WebRequest(std::string url) : url(std::move(url)) {}

WebRequest::~WebRequest() = default;

void WebRequest::Send() {
    if (sent) {
        return;
    }
    sent = true;
    EnsureCurlInitialized();
    transfer = std::make_unique<Transfer>();
    transfer->multi = curl_multi_init();
    transfer->easy = curl_easy_init();
    if (transfer->multi == nullptr || transfer->easy == nullptr) {
        Finish(Result::ConnectionError, "Unable to create the HTTP client");
        return;
    }
    CURL* easy = transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(timeoutSeconds > 0 ? timeoutSeconds : 0));
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequest::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &WebRequest::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    if (curl_multi_add_handle(transfer->multi, easy) != CURLM_OK) {
        Finish(Result::ConnectionError, "Unable to start the HTTP request");
        return;
    }
    Poll();
}

bool WebRequest::Poll() {
    if (IsDone() || !transfer) {
        return IsDone();
    }
    int running = 0;
    if (curl_multi_perform(transfer->multi, &running) != CURLM_OK) {
        Finish(Result::ConnectionError, "HTTP client failure");
        return true;
    }
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(transfer->multi, &queued)) {
        if (message->msg == CURLMSG_DONE && message->easy_handle == transfer->easy) {
            CollectResponse(static_cast<int>(message->data.result));
            return true;
        }
    }
    return false;
}

void WebRequest::CollectResponse(int curlCode) {
    curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &responseCode);
    char* type = nullptr;
    if (curl_easy_getinfo(transfer->easy, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type != nullptr) {
        contentType = type;
    }
    const auto code = static_cast<CURLcode>(curlCode);
    if (bodyTooLarge) {
        Finish(Result::ConnectionError, "Response larger than " + std::to_string(MaxBodyBytes) + " bytes");
    } else if (code != CURLE_OK) {
        const std::string detail =
            transfer->errorBuffer[0] != '\0' ? transfer->errorBuffer : curl_easy_strerror(code);
        Finish(Result::ConnectionError, detail);
    } else if (responseCode >= 400) {
        Finish(Result::ProtocolError,
               statusLine.empty() ? "HTTP/1.1 " + std::to_string(responseCode) : statusLine);
    } else {
        Finish(Result::Success, {});
    }
}

void WebRequest::Finish(Result finalResult, std::string finalError) {
    result = finalResult;
    error = std::move(finalError);
    transfer.reset();
}

std::size_t WebRequest::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto* request = static_cast<WebRequest*>(self);
    const std::size_t bytes = size * count;
    if (request->body.size() + bytes > MaxBodyBytes) {
        request->bodyTooLarge = true;
        return 0; // makes libcurl abort the transfer
    }
    request->body.append(data, bytes);
    return bytes;
}

std::size_t WebRequest::OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
    auto* request = static_cast<WebRequest*>(self);
    const std::size_t bytes = size * count;
    const std::string line(data, bytes);
    if (line.rfind("HTTP/", 0) == 0) {
        // Every response of a redirect chain starts with its status line; keep the last one.
        request->statusLine = TrimLine(line);
        request->body.clear();
    }
    return bytes;
}

} // namespace Engine
