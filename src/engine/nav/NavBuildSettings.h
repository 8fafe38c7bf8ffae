#pragma once

namespace Engine {

/// Voxel and agent settings for building a navigation surface. The defaults suit ground of a few to a few
/// dozen units across and agents about 1 unit wide and 2 tall.
struct NavBuildSettings {
    float cellSize = 0.1f;    ///< Horizontal voxel size, world units.
    float cellHeight = 0.1f;  ///< Vertical voxel size.
    float agentHeight = 2.0f; ///< Space needed above walkable ground.
    float agentRadius = 0.0f; ///< Ground this close to an edge is left out of the surface.
    float agentMaxClimb = 0.4f;
    float agentMaxSlope = 45.0f; ///< Degrees.
    int maxAgents = 256;         ///< Agents the surface's crowd can hold at once.
    /// Sets how far from a point the surface is searched for its nearest spot (twice this sideways).
    float maxAgentRadius = 2.0f;
    /// Side of the cells in which the crowd looks up an agent's neighbours for steering. About the
    /// neighbour search range of a typical agent: much larger cells make every lookup walk through
    /// far-away agents. Overlaps are kept away whatever the size (CrowdOverlapResolver).
    float neighbourCellSize = 2.4f;
};

} // namespace Engine
