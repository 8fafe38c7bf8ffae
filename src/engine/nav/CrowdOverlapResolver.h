#pragma once

#include <vector>

class dtCrowd;
struct dtCrowdAgent;
class dtNavMeshQuery;

namespace Engine {

/// Keeps the agents of a crowd from ending up inside one another. The crowd's own step pushes an agent
/// only away from the neighbours it found, and it takes those from a capped sample of the agents around
/// it, gathered cell by cell rather than nearest first: in a dense pack an agent can miss the very agents
/// touching it. Its push is also averaged over all neighbours, which gives way under the pressure of a
/// crowd pressing into one spot. After each crowd step this pass finds every pair of overlapping agents
/// exactly (a cell index of its own, without a cap) and pushes them apart pair by pair, each agent taking
/// its half of the overlap. Agents that look for no neighbours (no obstacle avoidance) are never pushed,
/// as in the crowd itself. A crowd whose agents do not touch is left exactly as the crowd moved it.
class CrowdOverlapResolver {
public:
    /// Separates the agents that overlap after the step `crowd` has just taken; moved agents are kept on
    /// the surface through `query`.
    void Resolve(dtCrowd& crowd, dtNavMeshQuery& query);

private:
    struct Body {
        dtCrowdAgent* agent = nullptr;
        float x = 0.0f;
        float y = 0.0f;
        float z = 0.0f;
        float radius = 0.0f;
        float height = 0.0f;
        bool pushable = false;
        bool moved = false;
    };
    /// Two agents close enough to touch once the pushes of this pass have moved them a little.
    struct Contact {
        int first = 0; ///< Indices into `bodies_`, in any order.
        int second = 0;
    };

    void GatherBodies(dtCrowd& crowd);
    /// False when the agents are spread too far apart for a cell index.
    bool BuildCells();
    void FindContacts();
    void TryContact(int first, int second);
    void Separate();
    void WriteBack(dtCrowd& crowd, dtNavMeshQuery& query);

    std::vector<Body> bodies_;
    std::vector<Contact> contacts_;
    /// Bodies sorted by cell: those of cell c are cellBodies_[cellStart_[c] .. cellStart_[c + 1]).
    std::vector<int> cellStart_;
    std::vector<int> cellBodies_;
    std::vector<int> cellFill_;
    std::vector<int> bodyCell_;
    float maxRadius_ = 0.0f;
    float cellSize_ = 1.0f;
    float minX_ = 0.0f;
    float minZ_ = 0.0f;
    int columns_ = 0;
    int rows_ = 0;
};

} // namespace Engine
