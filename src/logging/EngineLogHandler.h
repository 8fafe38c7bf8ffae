#pragma once

#include "logging/ILogHandler.h"

namespace Game::Logging {

/// The default handler: hands each message to the platform log with the tag's name as its tag text.
class EngineLogHandler final : public ILogHandler {
public:
    void Trace(LogTag tag, LogType type, std::string_view message) override;
    void Trace(LogTag tag, LogType type, const Engine::Object* context, std::string_view message) override;

    void Write(const LogItem& item);
};

} // namespace Game::Logging
