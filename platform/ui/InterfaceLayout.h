#pragma once

namespace engine {
class Engine;

// Runs the layout groups and content-size fitters of every loaded interface, deepest first, so a
// parent fits children that were already arranged; then every element of a world canvas writes its
// place into its object (see RectTransform). The render service runs it before drawing.
void ApplyInterfaceLayout(Engine& engine);

}  // namespace engine
