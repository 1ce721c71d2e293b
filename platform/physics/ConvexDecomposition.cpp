/*
 * Cuts a closed outline into convex pieces. The path is first cleaned into a ring of distinct,
 * turning corners and put counter-clockwise, because the later steps read a positive cross product
 * as a left turn. ClipEars then yields triangles and MergeConvexNeighbours joins them. Both work
 * on indices into the cleaned corners, so neighbours are matched by corner number, not by
 * comparing coordinates; positions return to float at the end.
 */
#include "platform/physics/ConvexDecomposition.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace engine {
namespace {

struct Point {
    double x, y;
};

// Twice the signed area of the triangle o, a, b: positive when it turns left. For (0,0), (1,0),
// (0,1) it is 1.
double Cross(Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Shoelace sum, positive for a counter-clockwise ring; the unit square walked that way gives 2 / 2
// = 1.
double SignedArea(const std::vector<Point>& ring) {
    double twice = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Point& p = ring[i];
        const Point& q = ring[(i + 1) % ring.size()];
        twice += p.x * q.y - q.x * p.y;
    }
    return twice / 2;
}

// Drops repeated corners (including a closing copy of the first) and corners on a straight line,
// which would leave zero-area ears behind.
std::vector<Point> CleanRing(std::span<const Vector2> path, double tolerance) {
    std::vector<Point> ring;
    for (const Vector2& v : path) {
        const Point p{v.x, v.y};
        if (!ring.empty() && std::abs(ring.back().x - p.x) <= tolerance && std::abs(ring.back().y - p.y) <= tolerance) continue;
        ring.push_back(p);
    }
    while (ring.size() > 1 && std::abs(ring.front().x - ring.back().x) <= tolerance &&
           std::abs(ring.front().y - ring.back().y) <= tolerance)
        ring.pop_back();
    // Dropping a corner gives its neighbours new neighbours, which may now be in line, so passes
    // repeat until one removes nothing. The ring can shrink to two corners; the caller rejects
    // that.
    bool removed = true;
    while (removed && ring.size() >= 3) {
        removed = false;
        for (std::size_t i = 0; i < ring.size() && ring.size() >= 3; ++i) {
            const Point& prev = ring[(i + ring.size() - 1) % ring.size()];
            const Point& next = ring[(i + 1) % ring.size()];
            if (std::abs(Cross(prev, ring[i], next)) <= tolerance * tolerance) {
                ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
                removed = true;
            }
        }
    }
    return ring;
}

bool InsideOrOnTriangle(Point p, Point a, Point b, Point c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

using Ring = std::vector<int>;

// Triangles as corner indices, counter-clockwise; empty when some part has no ear (self-crossing).
std::vector<Ring> ClipEars(const std::vector<Point>& corners) {
    std::vector<int> left(corners.size());
    for (std::size_t i = 0; i < left.size(); ++i) left[i] = static_cast<int>(i);
    std::vector<Ring> triangles;
    while (left.size() > 3) {
        const std::size_t n = left.size();
        bool clipped = false;
        for (std::size_t i = 0; i < n && !clipped; ++i) {
            const int prev = left[(i + n - 1) % n], here = left[i], next = left[(i + 1) % n];
            const Point a = corners[prev], b = corners[here], c = corners[next];
            if (Cross(a, b, c) <= 0) continue;
            // A corner on the ear's border blocks it as well. In the L (0,0), (2,0), (2,1), (1,1),
            // (1,2), (0,2) the corner (1,1) lies on the line from (0,2) to (2,0), so the ear at
            // (0,0) is refused and the one at (2,0) is cut first.
            const bool blocked = std::any_of(left.begin(), left.end(), [&](int other) {
                return other != prev && other != here && other != next && InsideOrOnTriangle(corners[other], a, b, c);
            });
            if (blocked) continue;
            triangles.push_back({prev, here, next});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        // A full round found no ear, so the triangles cut so far are dropped too.
        if (!clipped) return {};
    }
    if (Cross(corners[left[0]], corners[left[1]], corners[left[2]]) > 0) triangles.push_back(left);
    return triangles;
}

// Straight corners fail as well as reflex ones, so a union with three corners in line is refused.
bool IsStrictlyConvex(const Ring& ring, const std::vector<Point>& corners) {
    const std::size_t n = ring.size();
    for (std::size_t i = 0; i < n; ++i)
        if (Cross(corners[ring[(i + n - 1) % n]], corners[ring[i]], corners[ring[(i + 1) % n]]) <= 0) return false;
    return true;
}

// `a` holds the edge from..to, `b` the same edge the other way; the union walks a from `to` round
// to `from`, then b's corners strictly between `from` and `to`.
Ring MergeAcross(const Ring& a, const Ring& b, int from, int to) {
    // With a = 0,1,2, b = 0,2,3, from = 2 and to = 0, this gives 0,1,2 and then 3.
    Ring merged;
    const auto start = std::find(a.begin(), a.end(), to) - a.begin();
    for (std::size_t k = 0; k < a.size(); ++k) merged.push_back(a[(start + k) % a.size()]);
    const auto after = std::find(b.begin(), b.end(), from) - b.begin();
    for (std::size_t k = 1; k + 1 < b.size(); ++k) merged.push_back(b[(after + k) % b.size()]);
    return merged;
}

// Direction matters: 1 to 2 and 2 to 1 get different keys. Going through 32 bits unsigned keeps
// the low half from spilling into the high one.
std::uint64_t EdgeKey(int from, int to) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(from)) << 32) | static_cast<std::uint32_t>(to);
}

// Greedy merging of neighbouring pieces across their shared edge (Hertel and Mehlhorn).
std::vector<Ring> MergeConvexNeighbours(std::vector<Ring> pieces, const std::vector<Point>& corners, int maxCorners) {
    // Maps a directed edge to the piece that has it. Pieces are counter-clockwise, so a neighbour
    // holds the shared edge the other way, and an outline edge has no reverse entry.
    std::unordered_map<std::uint64_t, int> owner;
    auto claimEdges = [&](int index) {
        const Ring& ring = pieces[index];
        for (std::size_t k = 0; k < ring.size(); ++k) owner[EdgeKey(ring[k], ring[(k + 1) % ring.size()])] = index;
    };
    for (int i = 0; i < static_cast<int>(pieces.size()); ++i) claimEdges(i);
    std::vector<bool> alive(pieces.size(), true);
    for (int i = 0; i < static_cast<int>(pieces.size()); ++i) {
        bool grew = true;
        while (grew && alive[i]) {
            grew = false;
            const Ring ring = pieces[i];
            for (std::size_t k = 0; k < ring.size() && !grew; ++k) {
                const int from = ring[k], to = ring[(k + 1) % ring.size()];
                const auto across = owner.find(EdgeKey(to, from));
                if (across == owner.end() || across->second == i || !alive[across->second]) continue;
                const int j = across->second;
                Ring merged = MergeAcross(ring, pieces[j], from, to);
                if (static_cast<int>(merged.size()) > maxCorners || !IsStrictlyConvex(merged, corners)) continue;
                owner.erase(EdgeKey(from, to));
                owner.erase(EdgeKey(to, from));
                pieces[i] = std::move(merged);
                // The absorbed piece keeps its slot, so indices in `owner` stay valid; claiming
                // again points its outer edges at piece i.
                alive[j] = false;
                claimEdges(i);
                grew = true;
            }
        }
    }
    std::vector<Ring> kept;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (alive[i]) kept.push_back(std::move(pieces[i]));
    return kept;
}

}  // namespace

std::vector<ConvexPiece> DecomposeIntoConvexPieces(std::span<const Vector2> path, int maxCorners) {
    double extent = 0;
    for (const Vector2& v : path) extent = std::max({extent, std::abs(double(v.x)), std::abs(double(v.y))});
    // Scales with the largest coordinate, as float spacing does: 200 gives 2e-5, while anything up
    // to 1 gives 1e-7.
    const double tolerance = std::max(extent, 1.0) * 1e-7;
    std::vector<Point> corners = CleanRing(path, tolerance);
    if (corners.size() < 3) return {};
    const double area = SignedArea(corners);
    if (std::abs(area) <= tolerance * tolerance) return {};
    if (area < 0) std::reverse(corners.begin(), corners.end());

    const std::vector<Ring> triangles = ClipEars(corners);
    if (triangles.empty()) return {};
    std::vector<ConvexPiece> pieces;
    // Limits below 3 count as 3, at which nothing merges, since two triangles make four corners.
    for (const Ring& ring : MergeConvexNeighbours(triangles, corners, std::max(maxCorners, 3))) {
        ConvexPiece piece;
        for (int index : ring) piece.push_back({static_cast<float>(corners[index].x), static_cast<float>(corners[index].y)});
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

}  // namespace engine
