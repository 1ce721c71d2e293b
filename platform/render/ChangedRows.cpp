/*
 * Compares two draw lists item by item, marks the rows that each differing quad covers in either
 * list, then joins neighbouring marks into spans.
 */
#include "platform/render/ChangedRows.h"

#include <algorithm>

namespace engine {
namespace {
// The runs of marked rows.
std::vector<RowSpan> Runs(const std::vector<bool>& marked) {
    std::vector<RowSpan> runs;
    const int height = static_cast<int>(marked.size());
    for (int y = 0; y < height; ++y) {
        if (!marked[static_cast<std::size_t>(y)]) continue;
        // A marked row that begins where the last run ends lengthens it: marks on rows 2, 3 and 5
        // give {2, 4} and {5, 6}.
        if (!runs.empty() && runs.back().maxY == y) ++runs.back().maxY;
        else runs.push_back({y, y + 1});
    }
    return runs;
}
}  // namespace

std::optional<std::vector<RowSpan>> ChangedRows(const DrawList& before, const DrawList& after) {
    if (before.width != after.width || before.height != after.height || !(before.background == after.background) ||
        before.items.size() != after.items.size())
        return std::nullopt;
    std::vector<bool> changed(static_cast<std::size_t>(std::max(after.height, 0)), false);
    const auto mark = [&](const DrawClip& covered) {
        for (int y = std::max(covered.minY, 0); y < std::min(covered.maxY, after.height); ++y)
            changed[static_cast<std::size_t>(y)] = true;
    };
    for (std::size_t i = 0; i < after.items.size(); ++i) {
        if (before.items[i] == after.items[i]) continue;
        const auto* was = std::get_if<QuadDraw>(&before.items[i]);
        const auto* now = std::get_if<QuadDraw>(&after.items[i]);
        if (!was || !now) return std::nullopt;
        // Both places count: a quad that moves from rows [0, 3) to [10, 13) must be erased from
        // the first and drawn in the second.
        mark(was->covered), mark(now->covered);
    }
    return Runs(changed);
}

}  // namespace engine
