#pragma once

namespace engine {
class ComponentRegistry;
// Canvas, RectTransform, Image, Button, ScrollRect, ContentSizeFitter, HorizontalLayoutGroup.
void RegisterUiComponents(ComponentRegistry& registry);
}  // namespace engine
