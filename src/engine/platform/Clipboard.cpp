/*
 * Forwards every clipboard call to one process-wide backend, created in memory on first use; a
 * null replacement is swapped for a new in-memory one, so the calls never meet a null pointer.
 */
#include "engine/platform/Clipboard.h"

#include "engine/platform/MemoryClipboardBackend.h"

namespace Engine {
namespace {

std::unique_ptr<IClipboardBackend>& Backend() {
    static std::unique_ptr<IClipboardBackend> backend = std::make_unique<MemoryClipboardBackend>();
    return backend;
}

} // namespace

std::string Clipboard::GetText() {
    return Backend()->GetText();
}

void Clipboard::SetText(std::string_view text) {
    Backend()->SetText(text);
}

void Clipboard::SetBackend(std::unique_ptr<IClipboardBackend> backend) {
    Backend() = backend ? std::move(backend) : std::make_unique<MemoryClipboardBackend>();
}

} // namespace Engine
