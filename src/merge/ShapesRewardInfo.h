#pragma once

#include <string>
#include <vector>

namespace Game::Merge {

/// A weighted group of candidate tile shapes that a wave offers after it is won.
class ShapesRewardInfo {
public:
    class Shape {
    public:
        Shape(std::string id, bool mirroring, float weight)
            : id(std::move(id)), mirroring(mirroring), weight(weight) {}
        /// A shape id of the shape table.
        const std::string& Id() const { return id; }
        /// Whether the drawn shape may be mirrored.
        bool Mirroring() const { return mirroring; }
        /// Relative chance.
        float Weight() const { return weight; }

    private:
        std::string id;
        bool mirroring = false;
        float weight = 0;
    };

    ShapesRewardInfo(std::string id, std::vector<Shape> shapes)
        : id(std::move(id)), shapes(std::move(shapes)) {}

    const std::string& Id() const { return id; }
    const std::vector<Shape>& Shapes() const { return shapes; }

private:
    std::string id;
    std::vector<Shape> shapes;
};

} // namespace Game::Merge
