#include "engine/nav/CrowdOverlapResolver.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>
#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// Rounds over all contacts per step. Each round moves agents at once, so a push travels one agent
/// further into a pack per round.
constexpr int SeparationRounds = 4;
/// Pairs up to this many largest radii apart beyond touching are watched as well: a push in one round can
/// move an agent into one it did not touch when the pass began.
constexpr float ContactMarginInRadii = 0.5f;
/// Centres closer than this have no direction between them; they are pushed apart along x.
constexpr float CoincidentDistance = 1e-4f;
constexpr float MinCellSize = 0.05f;
/// The cell index is kept to the order of this many cells (or four per agent): agents far apart get larger
/// cells, never a huge index.
constexpr int MinCellBudget = 4096;

} // namespace

void CrowdOverlapResolver::Resolve(dtCrowd& crowd, dtNavMeshQuery& query) {
    GatherBodies(crowd);
    if (bodies_.size() < 2 || !BuildCells()) {
        return;
    }
    FindContacts();
    if (contacts_.empty()) {
        return;
    }
    Separate();
    WriteBack(crowd, query);
}

void CrowdOverlapResolver::GatherBodies(dtCrowd& crowd) {
    bodies_.clear();
    for (int i = 0; i < crowd.getAgentCount(); ++i) {
        dtCrowdAgent* agent = crowd.getEditableAgent(i);
        // Agents on an off-mesh link are moved by the crowd alone, as in its own collision step.
        if (agent == nullptr || !agent->active || agent->state != DT_CROWDAGENT_STATE_WALKING) {
            continue;
        }
        const float* p = agent->npos;
        if (!std::isfinite(p[0]) || !std::isfinite(p[1]) || !std::isfinite(p[2]) ||
            !std::isfinite(agent->params.radius) || !std::isfinite(agent->params.height)) {
            continue;
        }
        Body body;
        body.agent = agent;
        body.x = p[0];
        body.y = p[1];
        body.z = p[2];
        body.radius = std::max(agent->params.radius, 0.0f);
        body.height = agent->params.height;
        body.pushable = agent->params.collisionQueryRange > 0.0f;
        bodies_.push_back(body);
    }
}

bool CrowdOverlapResolver::BuildCells() {
    maxRadius_ = 0.0f;
    float minX = bodies_.front().x;
    float maxX = minX;
    float minZ = bodies_.front().z;
    float maxZ = minZ;
    for (const Body& body : bodies_) {
        maxRadius_ = std::max(maxRadius_, body.radius);
        minX = std::min(minX, body.x);
        maxX = std::max(maxX, body.x);
        minZ = std::min(minZ, body.z);
        maxZ = std::max(maxZ, body.z);
    }
    const float width = maxX - minX;
    const float depth = maxZ - minZ;
    if (!std::isfinite(width) || !std::isfinite(depth)) {
        return false;
    }
    // Any two agents worth watching lie in the same or in neighbouring cells.
    const float budget = static_cast<float>(std::max(MinCellBudget, 4 * static_cast<int>(bodies_.size())));
    cellSize_ = std::max({(2.0f + ContactMarginInRadii) * maxRadius_, MinCellSize,
                          std::sqrt(width * depth / budget), std::max(width, depth) / budget});
    minX_ = minX;
    minZ_ = minZ;
    columns_ = static_cast<int>(width / cellSize_) + 1;
    rows_ = static_cast<int>(depth / cellSize_) + 1;

    const auto cells = static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_);
    cellStart_.assign(cells + 1, 0);
    bodyCell_.resize(bodies_.size());
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        const int column = std::min(static_cast<int>((bodies_[i].x - minX_) / cellSize_), columns_ - 1);
        const int row = std::min(static_cast<int>((bodies_[i].z - minZ_) / cellSize_), rows_ - 1);
        bodyCell_[i] = row * columns_ + column;
        ++cellStart_[static_cast<std::size_t>(bodyCell_[i]) + 1];
    }
    for (std::size_t c = 0; c < cells; ++c) {
        cellStart_[c + 1] += cellStart_[c];
    }
    cellFill_.assign(cellStart_.begin(), cellStart_.end() - 1);
    cellBodies_.resize(bodies_.size());
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        const int slot = cellFill_[static_cast<std::size_t>(bodyCell_[i])]++;
        cellBodies_[static_cast<std::size_t>(slot)] = static_cast<int>(i);
    }
    return true;
}

void CrowdOverlapResolver::FindContacts() {
    contacts_.clear();
    // Every pair of neighbouring cells is visited once: a cell with itself and with the four cells after
    // it (the next one in its row and the three below it).
    constexpr int Forward[4][2] = {{1, 0}, {-1, 1}, {0, 1}, {1, 1}}; // column, row
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            const auto cell = static_cast<std::size_t>(row * columns_ + column);
            const int begin = cellStart_[cell];
            const int end = cellStart_[cell + 1];
            if (begin == end) {
                continue;
            }
            for (int k = begin; k < end; ++k) {
                for (int l = k + 1; l < end; ++l) {
                    TryContact(cellBodies_[static_cast<std::size_t>(k)],
                               cellBodies_[static_cast<std::size_t>(l)]);
                }
            }
            for (const auto& step : Forward) {
                const int otherColumn = column + step[0];
                const int otherRow = row + step[1];
                if (otherColumn < 0 || otherColumn >= columns_ || otherRow >= rows_) {
                    continue;
                }
                const auto other = static_cast<std::size_t>(otherRow * columns_ + otherColumn);
                for (int k = begin; k < end; ++k) {
                    for (int l = cellStart_[other]; l < cellStart_[other + 1]; ++l) {
                        TryContact(cellBodies_[static_cast<std::size_t>(k)],
                                   cellBodies_[static_cast<std::size_t>(l)]);
                    }
                }
            }
        }
    }
}

void CrowdOverlapResolver::TryContact(int first, int second) {
    const Body& a = bodies_[static_cast<std::size_t>(first)];
    const Body& b = bodies_[static_cast<std::size_t>(second)];
    if (!a.pushable && !b.pushable) {
        return;
    }
    const float reach = a.radius + b.radius + ContactMarginInRadii * maxRadius_;
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    if (dx * dx + dz * dz >= reach * reach || std::abs(a.y - b.y) >= 0.5f * (a.height + b.height)) {
        return;
    }
    contacts_.push_back({first, second});
}

void CrowdOverlapResolver::Separate() {
    for (int round = 0; round < SeparationRounds; ++round) {
        bool pushed = false;
        for (const Contact& contact : contacts_) {
            Body& a = bodies_[static_cast<std::size_t>(contact.first)];
            Body& b = bodies_[static_cast<std::size_t>(contact.second)];
            const float reach = a.radius + b.radius;
            float dx = a.x - b.x;
            float dz = a.z - b.z;
            const float distSqr = dx * dx + dz * dz;
            if (distSqr >= reach * reach) {
                continue;
            }
            const float dist = std::sqrt(distSqr);
            if (dist < CoincidentDistance) {
                dx = 1.0f;
                dz = 0.0f;
            } else {
                dx /= dist;
                dz /= dist;
            }
            // Each agent takes its half; one that is never pushed leaves the other half to the next step.
            const float half = 0.5f * (reach - dist);
            pushed = true;
            if (a.pushable) {
                a.x += dx * half;
                a.z += dz * half;
                a.moved = true;
            }
            if (b.pushable) {
                b.x -= dx * half;
                b.z -= dz * half;
                b.moved = true;
            }
        }
        if (!pushed) {
            return;
        }
    }
}

void CrowdOverlapResolver::WriteBack(dtCrowd& crowd, dtNavMeshQuery& query) {
    for (const Body& body : bodies_) {
        if (!body.moved) {
            continue;
        }
        dtCrowdAgent& agent = *body.agent;
        const float position[3] = {body.x, body.y, body.z};
        // The corridor keeps the agent on the surface: a push over the edge ends at the edge.
        agent.corridor.movePosition(position, &query, crowd.getFilter(agent.params.queryFilterType));
        dtVcopy(agent.npos, agent.corridor.getPos());
        // Like the crowd, an agent without a path keeps a corridor of the one polygon it stands on.
        if (agent.targetState == DT_CROWDAGENT_TARGET_NONE ||
            agent.targetState == DT_CROWDAGENT_TARGET_VELOCITY) {
            agent.corridor.reset(agent.corridor.getFirstPoly(), agent.npos);
        }
    }
}

} // namespace Engine
