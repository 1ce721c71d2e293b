/*
 * Resizes an object's rectangle to the preferred size given by the first of its components that
 * has one. An axis not set to fit keeps its current size, and without a rectangle or a preferred
 * size nothing changes.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/scene/Object.h"
#include "platform/ui/PreferredSize.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Fit() {
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) return;
    for (const auto& c : object().components()) {
        const auto* source = dynamic_cast<const PreferredSize*>(c.get());
        if (!source) continue;
        const auto preferred = source->preferredSize();
        // A source may have no size to offer; the search then goes on to the next component.
        if (!preferred) continue;
        const Rect now = rect->CanvasRect();
        rect->SetSize({horizontalFit == FitMode::PreferredSize ? preferred->x : now.width,
                       verticalFit == FitMode::PreferredSize ? preferred->y : now.height});
        return;
    }
}

}  // namespace engine
