#pragma once
#include <span>
#include <vector>

#include "platform/math/Vector.h"

namespace engine {

using ConvexPiece = std::vector<Vector2>;

// Splits a simple closed path (either winding, concave allowed) into convex pieces of at most
// `maxCorners` corners, each counter-clockwise: ear clipping into triangles, then merging
// neighbours while the union stays convex. Empty for a degenerate path: fewer than three distinct
// corners, no area, or a path crossing itself so that no ear is left.
std::vector<ConvexPiece> DecomposeIntoConvexPieces(std::span<const Vector2> path, int maxCorners);

}  // namespace engine
