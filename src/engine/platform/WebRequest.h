#pragma once

#include <memory>
#include <optional>
#include <string>

namespace Engine {

/// One HTTP GET over libcurl's multi interface. Nothing blocks: Send() starts the transfer and Poll(),
/// called once per frame, moves it on until IsDone(). Only http and https addresses are fetched (also
/// across redirects), and a body larger than MaxBodyBytes fails the request.
class WebRequest {
public:
    enum class Result { InProgress, Success, ConnectionError, ProtocolError };

    static constexpr std::size_t MaxBodyBytes = 16 * 1024 * 1024;

    explicit WebRequest(std::string url);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& Url() const { return url; }

    /// Whole-request time limit in seconds; 0 means none. Set before Send().
    void SetTimeout(int seconds) { timeoutSeconds = seconds; }
    int Timeout() const { return timeoutSeconds; }

    /// Starts the transfer. A request is sent once; later calls do nothing.
    void Send();
    /// Moves the transfer on without waiting; true once the request has finished.
    bool Poll();
    bool IsDone() const { return result != Result::InProgress; }

    Result GetResult() const { return result; }
    /// The HTTP status of the last response, 0 when none arrived.
    long ResponseCode() const { return responseCode; }
    /// Why the request failed: the transfer error, or the status line of an HTTP error; empty on success.
    const std::string& Error() const { return error; }
    /// The Content-Type header of the response, parameters included; nothing when the server sent none.
    const std::optional<std::string>& ContentType() const { return contentType; }
    /// The response body as received.
    const std::string& Text() const { return body; }

private:
    struct Transfer;

    void Finish(Result finalResult, std::string finalError);
    void CollectResponse(int curlCode);

    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);

    std::string url;
    int timeoutSeconds = 0;
    bool sent = false;
    Result result = Result::InProgress;
    long responseCode = 0;
    std::string error;
    std::string statusLine;
    std::optional<std::string> contentType;
    std::string body;
    bool bodyTooLarge = false;
    std::unique_ptr<Transfer> transfer;
};

} // namespace Engine
