/*
 * Holds one process-wide on/off switch and builds the file service according to it. Create reads
 * the switch on each call, so a later SetEnabled does not affect services that already exist.
 */
#include "services/analytics/AnalyticsOutput.h"

#include "engine/platform/Application.h"
#include "services/analytics/JsonLinesAnalyticsService.h"

#include <atomic>

namespace Game::Services {

namespace {

// Created on first use, so it is ready even for calls made during static initialization.
std::atomic<bool>& EnabledFlag() {
    static std::atomic<bool> enabled{true};
    return enabled;
}

} // namespace

void AnalyticsOutput::SetEnabled(bool enabled) {
    EnabledFlag().store(enabled);
}

bool AnalyticsOutput::Enabled() {
    return EnabledFlag().load();
}

std::shared_ptr<IAnalyticsService> AnalyticsOutput::Create() {
    if (!Enabled()) {
        return nullptr;
    }
    return std::make_shared<JsonLinesAnalyticsService>(Engine::Application::persistentDataPath() /
                                                       JsonLinesAnalyticsService::FileName);
}

} // namespace Game::Services
