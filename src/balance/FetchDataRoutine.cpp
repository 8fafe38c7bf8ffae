/*
 * Runs one fetch for a RemoteData in steps: Start checks the address and sends the request, Step
 * polls it once per call, and HandleResponse passes the body to the owner's OnData as a table or
 * as plain text. `request` exists only from a successful Start until the routine ends, so Step may
 * be called only after Start returned true and until Step returns false.
 */
#include "balance/FetchDataRoutine.h"

#include "balance/ExtensionsWeb.h"
#include "balance/RemoteData.h"
#include "engine/platform/PlatformLog.h"
#include "engine/platform/WebRequest.h"

#include <exception>

namespace Game::Balance {

namespace {

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n\v\f") == std::string::npos;
}

} // namespace

FetchDataRoutine::FetchDataRoutine(RemoteData& owner) : owner(owner) {}

FetchDataRoutine::~FetchDataRoutine() = default;

bool FetchDataRoutine::Start() {
    const std::string url = owner.DataURL();
    if (IsBlank(url)) {
        owner.LogWarning("Data URL is empty");
        owner.Complete(false);
        return false;
    }
    request = std::make_unique<Engine::WebRequest>(url);
    owner.Log("Requesting data...");
    request->SetTimeout(owner.timeout);
    request->Send();
    return true;
}

bool FetchDataRoutine::Step() {
    if (!request->Poll()) {
        return true;
    }
    if (request->GetResult() != Engine::WebRequest::Result::Success) {
        const std::string error = request->Error();
        // The error text is read out first because the request is gone after this.
        request.reset();
        owner.LogWarning("Request data error: " + error);
        owner.Complete(false);
        return false;
    }
    // Covers the owner's OnData too, so a std::exception from splitting or interpreting the data
    // ends the routine with a logged error.
    try {
        HandleResponse();
    } catch (const std::exception& exception) {
        request.reset();
        owner.LogError(std::string("Exception while reading the response: ") + exception.what());
        return false;
    }
    request.reset();
    owner.Log("Data is ready");
    owner.Complete(true);
    return false;
}

void FetchDataRoutine::HandleResponse() {
    owner.Log("Response is accepted");
    const std::string contentType = ExtensionsWeb::GetContentType(*request);
    // Parameters are cut off: "text/csv; charset=utf-8" becomes "text/csv". Without a ';' the
    // whole text stays.
    const std::string mediaType = contentType.substr(0, contentType.find(';'));
    if (mediaType == "text/csv" || mediaType == "text/tab-separated-values") {
        const char separator = mediaType.find("tab") != std::string::npos ? '\t' : ',';
        owner.OnData(SplitTextTable(request->Text(), separator));
    } else {
        owner.OnData(request->Text());
    }
}

} // namespace Game::Balance
