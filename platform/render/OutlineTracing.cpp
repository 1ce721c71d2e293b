/*
 * Turns the solid pixels of a texture into simplified closed polygons. Each pixel side between
 * solid and empty becomes a directed edge, the edges are chained into loops of unit steps,
 * straight runs are cut down to their corners, and Douglas-Peucker then drops corners that lie
 * within the tolerance. Edges keep the solid pixel on their left, which is what makes pieces come
 * out counter-clockwise and holes clockwise.
 */
#include "platform/render/OutlineTracing.h"

#include <cmath>
#include <unordered_map>

namespace engine {
namespace {
// A pixel corner, not a pixel: x runs from 0 to width and y from 0 to height.
struct GridPoint {
    int x, y;
    bool operator==(const GridPoint&) const = default;
};
struct Edge {
    GridPoint from, to;
    bool used = false;
};

class BoundaryEdges {
public:
    BoundaryEdges(const Texture& t, std::uint8_t threshold) : texture_(t), threshold_(threshold) {
        for (int y = 0; y < t.height; ++y)
            for (int x = 0; x < t.width; ++x)
                if (Solid(x, y)) AddSides(x, y);
    }

    // Follows unused edges into closed loops, turning left first at corners shared by two pieces.
    std::vector<Outline> Loops() {
        std::vector<Outline> loops;
        for (std::size_t start = 0; start < edges_.size(); ++start) {
            if (edges_[start].used) continue;
            Outline loop;
            std::size_t e = start;
            while (!edges_[e].used) {
                edges_[e].used = true;
                loop.push_back({static_cast<float>(edges_[e].from.x), static_cast<float>(edges_[e].from.y)});
                e = Next(e);
            }
            loops.push_back(std::move(loop));
        }
        return loops;
    }

private:
    // Flips y to the texture's row order. AddSides also asks one pixel beyond the borders, where
    // the answer must be empty for an outline to close along the edge of the picture.
    bool Solid(int x, int yUp) const { return texture_.AlphaAt(x, texture_.height - 1 - yUp) >= threshold_; }
    // A row has width + 1 corners, so keys stay distinct: at width 4, (4, 0) gives 4 and (0, 1)
    // gives 5.
    long long Key(GridPoint p) const { return static_cast<long long>(p.y) * (texture_.width + 1) + p.x; }

    void Add(GridPoint from, GridPoint to) {
        outgoing_[Key(from)].push_back(edges_.size());
        edges_.push_back({from, to});
    }
    // Each side facing an empty neighbour, with the solid pixel on its left.
    void AddSides(int x, int y) {
        if (!Solid(x, y - 1)) Add({x, y}, {x + 1, y});
        if (!Solid(x + 1, y)) Add({x + 1, y}, {x + 1, y + 1});
        if (!Solid(x, y + 1)) Add({x + 1, y + 1}, {x, y + 1});
        if (!Solid(x - 1, y)) Add({x, y + 1}, {x, y});
    }

    // Two edges leave a corner where solid pixels touch only diagonally. With (0, 0) and (1, 1)
    // solid, the walk up the first pixel's right side reaches corner (1, 1) and turns left to (0,
    // 1), staying on that pixel.
    std::size_t Next(std::size_t e) const {
        const Edge& in = edges_[e];
        const auto& candidates = outgoing_.at(Key(in.to));
        if (candidates.size() == 1) return candidates[0];
        const int dx = in.to.x - in.from.x, dy = in.to.y - in.from.y;
        for (std::size_t c : candidates) {
            const Edge& out = edges_[c];
            const int ox = out.to.x - out.from.x, oy = out.to.y - out.from.y;
            if (!out.used && dx * oy - dy * ox > 0) return c;  // a left turn
        }
        for (std::size_t c : candidates)
            if (!edges_[c].used) return c;
        // With both edges used the loop is closed; returning a used one ends the walk in Loops.
        return candidates[0];
    }

    const Texture& texture_;
    std::uint8_t threshold_;
    std::vector<Edge> edges_;
    std::unordered_map<long long, std::vector<std::size_t>> outgoing_;
};

float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a, ap = p - a;
    const float len2 = ab.x * ab.x + ab.y * ab.y;
    // Clamping t measures to the nearer end when p projects beyond the segment; a segment of no
    // length gives the distance to a.
    const float t = len2 > 0 ? std::fmax(0.0f, std::fmin(1.0f, (ap.x * ab.x + ap.y * ab.y) / len2)) : 0;
    return (p - (a + ab * t)).Magnitude();
}

// Douglas-Peucker on the open chain path[first..last]; appends the kept points after `first`.
void Simplify(const Outline& path, std::size_t first, std::size_t last, float tolerance, Outline& out) {
    float worst = -1;
    std::size_t worstIndex = first;
    for (std::size_t i = first + 1; i < last; ++i) {
        const float d = DistanceToSegment(path[i], path[first], path[last]);
        if (d > worst) worst = d, worstIndex = i;
    }
    if (worst > tolerance) {
        Simplify(path, first, worstIndex, tolerance, out);
        Simplify(path, worstIndex, last, tolerance, out);
    } else {
        out.push_back(path[last]);
    }
}

// Keeps only the corners of a loop of unit steps.
Outline Corners(const Outline& loop) {
    Outline corners;
    const std::size_t n = loop.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2 before = loop[(i + n - 1) % n], at = loop[i], after = loop[(i + 1) % n];
        const Vector2 a = at - before, b = after - at;
        // A zero cross product means the path goes straight on here.
        if (a.x * b.y - a.y * b.x != 0) corners.push_back(at);
    }
    return corners;
}

// At tolerance 1, an L of three pixels with corners (0, 0), (2, 0), (2, 1), (1, 1), (1, 2), (0, 2)
// is split at (2, 1) and ends as the triangle (0, 0), (2, 1), (0, 2).
Outline SimplifyLoop(const Outline& input, float tolerance) {
    const Outline loop = Corners(input);
    if (loop.size() <= 4) return loop;
    // Split the loop at the point furthest from its first corner and simplify both halves.
    std::size_t far = 0;
    for (std::size_t i = 1; i < loop.size(); ++i)
        if ((loop[i] - loop[0]).Magnitude() > (loop[far] - loop[0]).Magnitude()) far = i;
    Outline closed = loop;
    closed.push_back(loop[0]);
    Outline out{loop[0]};
    Simplify(closed, 0, far, tolerance, out);
    Simplify(closed, far, closed.size() - 1, tolerance, out);
    out.pop_back();  // the first point again
    // A piece too small to simplify keeps its corners.
    return out.size() >= 3 ? out : loop;
}
}  // namespace

// Shoelace sum: a unit square gives 2 counter-clockwise and -2 clockwise.
float SignedArea2(const Outline& path) {
    float sum = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vector2 a = path[i], b = path[(i + 1) % path.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum;
}

std::vector<Outline> TraceOutlines(const Texture& texture, std::uint8_t alphaThreshold, float tolerance) {
    std::vector<Outline> outlines;
    for (const Outline& loop : BoundaryEdges(texture, alphaThreshold).Loops()) {
        Outline simple = SimplifyLoop(loop, tolerance);
        // The absolute value keeps holes, whose area is negative, while paths flattened to a line
        // are dropped.
        if (simple.size() >= 3 && std::abs(SignedArea2(simple)) > 0) outlines.push_back(std::move(simple));
    }
    return outlines;
}

}  // namespace engine
