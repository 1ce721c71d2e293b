#pragma once
#include <optional>
#include <vector>

#include "platform/render/DrawList.h"

namespace engine {

// The rows [minY, maxY) of a frame.
struct RowSpan {
    int minY = 0, maxY = 0;
    bool operator==(const RowSpan&) const = default;
};

// Where two lists of a frame can draw differently: the rows, in order and apart, that the quads in
// which they differ cover before and after. Elsewhere both lists draw the same items in the same
// order, so the pixels there stay as they are. Lists whose items do not pair up one for one (an
// item added or left out, a glyph changed), or whose size or background differ, give nothing: the
// whole frame has to be drawn. Equal lists give no rows.
std::optional<std::vector<RowSpan>> ChangedRows(const DrawList& before, const DrawList& after);

}  // namespace engine
