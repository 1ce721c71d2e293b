/*
 * Holds closed paths and a cache of the convex pieces cut from them, in local units. Path edits
 * only mark the cache stale and the shape changed; the cutting waits until pieces() is next
 * called, as BuildShape does. Taking paths from a sprite fills the cache at once, since each
 * outline has to be cut anyway to learn whether it is kept.
 */
#include "platform/physics/PolygonCollider2D.h"

#include <box2d/box2d.h>

#include "platform/log/Log.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Object.h"

namespace engine {

void PolygonCollider2D::Awake() {
    // Paths already present win over the sprite's outlines, even when they are empty or
    // degenerate.
    if (!paths_.empty()) return;
    const auto* renderer = GetComponent<SpriteRenderer>();
    if (renderer && renderer->sprite) SetPathsFromSprite(*renderer->sprite);
}

void PolygonCollider2D::SetPathCount(int count) {
    paths_.resize(static_cast<std::size_t>(std::max(count, 0)));
    PathsChanged();
}

const std::vector<Vector2>& PolygonCollider2D::GetPath(int index) const {
    // Static because the result is a reference, which must outlive the call.
    static const std::vector<Vector2> none;
    return index >= 0 && index < pathCount() ? paths_[index] : none;
}

void PolygonCollider2D::SetPath(int index, std::vector<Vector2> points) {
    if (index < 0) {
        Log::Error("PolygonCollider2D.SetPath: no path " + std::to_string(index) + " on " + object().Path());
        return;
    }
    // With one path, setting index 3 grows the list to four; paths 1 and 2 stay empty and are
    // reported as degenerate at the next rebuild.
    if (index >= pathCount()) paths_.resize(static_cast<std::size_t>(index) + 1);
    paths_[index] = std::move(points);
    PathsChanged();
}

void PolygonCollider2D::SetPathsFromSprite(const Sprite& sprite) {
    // Every old path goes. A traced outline with no area (a hair-thin stroke) would only be
    // skipped with a warning at each rebuild, so it is left out here, quietly.
    paths_.clear();
    pieces_.clear();
    for (const std::vector<Vector2>& shape : sprite.physicsShapes) {
        auto convex = DecomposeIntoConvexPieces(shape, b2_maxPolygonVertices);
        if (convex.empty()) continue;
        paths_.push_back(shape);
        for (auto& piece : convex) pieces_.push_back(std::move(piece));
    }
    // The pieces already match the paths, so the next pieces() call returns them without cutting
    // again.
    piecesStale_ = false;
    MarkShapeChanged();
}

void PolygonCollider2D::PathsChanged() {
    piecesStale_ = true;
    MarkShapeChanged();
}

const std::vector<ConvexPiece>& PolygonCollider2D::pieces() const {
    if (!piecesStale_) return pieces_;
    // Clearing the flag means a degenerate path is warned about once per change of the paths, not
    // at each call.
    piecesStale_ = false;
    pieces_.clear();
    for (std::size_t i = 0; i < paths_.size(); ++i) {
        auto convex = DecomposeIntoConvexPieces(paths_[i], b2_maxPolygonVertices);
        if (convex.empty())
            Log::Warning("PolygonCollider2D on " + object().Path() + ": path " + std::to_string(i) +
                         " is degenerate and is skipped");
        for (auto& piece : convex) pieces_.push_back(std::move(piece));
    }
    return pieces_;
}

void PolygonCollider2D::BuildShape(const Affine2D& toWorld, ColliderGeometry& out) const {
    // The offset is applied here and not in the cached pieces, so a new offset needs no new
    // cutting.
    for (const ConvexPiece& piece : pieces()) out.AddPolygon(piece, toWorld, offset());
}

}  // namespace engine
