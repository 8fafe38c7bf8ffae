/*
 * Runs one HTTP GET through a libcurl multi handle, driven by polling. Send() creates the handles,
 * sets the options and polls once; later Poll() calls advance the transfer, during which libcurl
 * fills the body and status line through OnBody and OnHeader. A completion message leads to
 * CollectResponse, which picks the outcome. Success and failure alike end in Finish, which sets
 * the result and frees the handles, so nothing may use the transfer after it.
 */
#include "engine/platform/WebRequest.h"

#include "engine/platform/CurlLibrary.h"

namespace Engine {

namespace {

std::string TrimLine(std::string text) {
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' ')) {
        text.pop_back();
    }
    return text;
}

} // namespace

struct WebRequest::Transfer {
    explicit Transfer(const CurlLibrary& library) : curl(library) {}
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    const CurlLibrary& curl;
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    // Either handle may be null when creation failed halfway. libcurl wants the easy handle taken
    // out of the multi handle before either is cleaned up.
    ~Transfer() {
        if (multi != nullptr && easy != nullptr) {
            curl.multiRemoveHandle(multi, easy);
        }
        if (easy != nullptr) {
            curl.easyCleanup(easy);
        }
        if (multi != nullptr) {
            curl.multiCleanup(multi);
        }
    }
};

WebRequest::WebRequest(std::string url) : url(std::move(url)) {}

WebRequest::~WebRequest() = default;

void WebRequest::Send() {
    if (sent) {
        return;
    }
    // Set before anything can fail, so a failed request is not retried by a second Send().
    sent = true;
    std::string loadError;
    const CurlLibrary* library = CurlLibrary::Get(loadError);
    if (library == nullptr) {
        Finish(Result::ConnectionError, "Unable to load the HTTP client: " + loadError);
        return;
    }
    const CurlLibrary& curl = *library;
    // Stored before the handles are created, so Finish also frees the one that succeeded when the
    // other is null.
    transfer = std::make_unique<Transfer>(curl);
    transfer->multi = curl.multiInit();
    transfer->easy = curl.easyInit();
    if (transfer->multi == nullptr || transfer->easy == nullptr) {
        Finish(Result::ConnectionError, "Unable to create the HTTP client");
        return;
    }
    CURL* easy = transfer->easy;
    curl.easySetopt(easy, CURLOPT_URL, url.c_str());
    curl.easySetopt(easy, CURLOPT_HTTPGET, 1L);
    curl.easySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl.easySetopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl.easySetopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl.easySetopt(easy, CURLOPT_MAXREDIRS, 10L);
    curl.easySetopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl.easySetopt(easy, CURLOPT_TIMEOUT, static_cast<long>(timeoutSeconds > 0 ? timeoutSeconds : 0));
    curl.easySetopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    curl.easySetopt(easy, CURLOPT_WRITEFUNCTION, &WebRequest::OnBody);
    // libcurl keeps this pointer for the callbacks, so the object must stay at its address while
    // the transfer runs.
    curl.easySetopt(easy, CURLOPT_WRITEDATA, this);
    curl.easySetopt(easy, CURLOPT_HEADERFUNCTION, &WebRequest::OnHeader);
    curl.easySetopt(easy, CURLOPT_HEADERDATA, this);
    if (curl.multiAddHandle(transfer->multi, easy) != CURLM_OK) {
        Finish(Result::ConnectionError, "Unable to start the HTTP request");
        return;
    }
    Poll();
}

bool WebRequest::Poll() {
    // Before Send() there is no transfer, so this returns false.
    if (IsDone() || !transfer) {
        return IsDone();
    }
    const CurlLibrary& curl = transfer->curl;
    int running = 0;
    if (curl.multiPerform(transfer->multi, &running) != CURLM_OK) {
        Finish(Result::ConnectionError, "HTTP client failure");
        return true;
    }
    int queued = 0;
    while (CURLMsg* message = curl.multiInfoRead(transfer->multi, &queued)) {
        if (message->msg == CURLMSG_DONE && message->easy_handle == transfer->easy) {
            // Finish destroys both handles in here, which also invalidates the message, so the
            // loop must not continue.
            CollectResponse(static_cast<int>(message->data.result));
            return true;
        }
    }
    return false;
}

void WebRequest::CollectResponse(int curlCode) {
    const CurlLibrary& curl = transfer->curl;
    curl.easyGetinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &responseCode);
    char* type = nullptr;
    if (curl.easyGetinfo(transfer->easy, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type != nullptr) {
        // The string belongs to the easy handle; the copy outlives it.
        contentType = type;
    }
    const auto code = static_cast<CURLcode>(curlCode);
    // Tested first because the abort from OnBody also arrives as a libcurl error, which would hide
    // the size limit.
    if (bodyTooLarge) {
        Finish(Result::ConnectionError, "Response larger than " + std::to_string(MaxBodyBytes) + " bytes");
    } else if (code != CURLE_OK) {
        const std::string detail =
            transfer->errorBuffer[0] != '\0' ? transfer->errorBuffer : curl.easyStrerror(code);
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
    // Checked before appending, so the body never exceeds the limit; exactly 16 MiB still passes.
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
        // Drops body bytes of an earlier response so that they do not precede the final one.
        request->body.clear();
    }
    return bytes;
}

} // namespace Engine
