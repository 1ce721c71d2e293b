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

    // The light along rows of pixels: the point lights that reach the current row, ready for lookups.
    class Row {
    public:
        // Takes the lights of a field, keeping the room already taken for them.
        void Reset(const LightField& field);
        // Makes this the light along the row at height y.
        void Start(float y);
        // The point lights at the centres of the first pixels of count cells of `cellWidth` pixels
        // from cell `firstCell` on, added to what the arrays hold. Each adds exactly nothing beyond
        // its reach, so only cells within it are worked out, four at a time: the arrays hold three
        // numbers more than count, which may change.
        void AddAt(int firstCell, int cellWidth, int count, float* r, float* g, float* b) const;
        Color ambient() const { return ambient_; }
        // Whether a point light reaches the row; outside [reachMin, reachMax] none does, and the
        // light there is the ambient one exactly.
        bool lit() const { return !reaches_.empty(); }
        float reachMin() const { return reachMin_; }
        float reachMax() const { return reachMax_; }

    private:
        struct Source {
            Vector2 center;
            float inner, outer2, fadeLength, room;
            Color color;
        };
        struct Reach {
            float centerX, dy2, inner, outer2, fadeLength;
            // Beyond [minX, maxX] the light adds nothing (the bounds have room for rounding).
            float minX, maxX;
            Color color;
        };
        Color ambient_;
        std::vector<Source> sources_;
        std::vector<Reach> reaches_;
        float reachMin_ = 0, reachMax_ = 0;
    };

    // Only the point lights whose reach meets the rectangle.
    LightField Within(Vector2 min, Vector2 max) const;
    bool operator==(const LightField&) const = default;
};

}  // namespace engine
