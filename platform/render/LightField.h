#pragma once
#include <vector>

#include "platform/math/Vector.h"

namespace engine {

// The light that falls on one sorting layer, in screen pixels: a constant part (global lights)
// and point lights that are full within the inner radius and fade linearly to nothing at the
// outer one. An unlit field leaves colours as they are.
struct LightField {
    struct Point {
        Vector2 center;
        float inner = 0, outer = 1;
        Color color;  // colour times intensity
        bool operator==(const Point&) const = default;
    };
    bool lit = false;
    Color ambient{0, 0, 0, 1};
    std::vector<Point> points;

    // The light along one row of pixels: the point lights that reach the row, ready for lookups.
    class Row {
    public:
        // The point lights at count places x0, x0 + dx, ... (dx > 0) of the row, added to what the
        // arrays hold. Each adds exactly nothing beyond its reach, so only places within it are worked out.
        void AddAt(float x0, float dx, int count, float* r, float* g, float* b) const;
        Color ambient() const { return ambient_; }
        // Whether a point light reaches the row; outside [reachMin, reachMax] none does, and the
        // light there is the ambient one exactly.
        bool lit() const { return !reaches_.empty(); }
        float reachMin() const { return reachMin_; }
        float reachMax() const { return reachMax_; }

    private:
        friend struct LightField;
        struct Reach {
            float centerX, dy2, inner, outer2, fadeLength;
            // Beyond [minX, maxX] the light adds nothing (the bounds have room for rounding).
            float minX, maxX;
            Color color;
        };
        Color ambient_;
        std::vector<Reach> reaches_;
        float reachMin_ = 0, reachMax_ = 0;
    };

    // Only the point lights whose reach meets the rectangle.
    LightField Within(Vector2 min, Vector2 max) const;
    // Makes `row` the light along the row at height y, reusing its memory.
    void AlongRow(float y, Row& row) const;
    bool operator==(const LightField&) const = default;
};

}  // namespace engine
