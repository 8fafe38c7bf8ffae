#pragma once

namespace Game::Services {

/// The wave reports of the publisher's analytics: a wave started, won or lost. A scope without an analytics
/// service registers none, and the battle reports nothing.
class IWaveAnalytics {
public:
    virtual ~IWaveAnalytics() = default;
    virtual void LogWaveStarted(int waveIndex, int attempts, bool isTutorialWave) = 0;
    virtual void LogWaveCompleted(int waveIndex, int attempts, bool isTutorialWave) = 0;
    virtual void LogWaveFailed(int waveIndex, int attempts, bool isTutorialWave) = 0;
};

} // namespace Game::Services
