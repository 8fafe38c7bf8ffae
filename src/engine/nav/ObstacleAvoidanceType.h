#pragma once

namespace Engine {

/// How carefully an agent steers around other agents: not at all, or with one of the crowd's four
/// sampling qualities (low to high cost in time).
enum class ObstacleAvoidanceType {
    NoObstacleAvoidance,
    LowQualityObstacleAvoidance,
    MedQualityObstacleAvoidance,
    GoodQualityObstacleAvoidance,
    HighQualityObstacleAvoidance,
};

} // namespace Engine
