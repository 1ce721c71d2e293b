#pragma once
#include <optional>

#include "platform/math/Vector.h"

namespace engine {

// An element that knows the size it would like, in canvas units (text, a picture, a layout
// group); a content-size fitter reads it.
class PreferredSize {
public:
    virtual ~PreferredSize() = default;
    virtual std::optional<Vector2> preferredSize() const = 0;
};

}  // namespace engine
