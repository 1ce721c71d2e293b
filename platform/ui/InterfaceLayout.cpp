/*
 * Gathers the objects that carry a layout group or a size fitter, arranges and fits them from the
 * deepest up, and then lets the elements of world canvases write their final places into their
 * objects. The last step has to follow the others, since it reads rectangles that they may have
 * changed.
 */
#include "platform/ui/InterfaceLayout.h"

#include <algorithm>

#include "platform/app/Engine.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/InterfaceWalk.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {
int Depth(const Object& o) {
    int depth = 0;
    for (const Transform* t = o.transform().parent(); t; t = t->parent()) ++depth;
    return depth;
}
}  // namespace

void ApplyInterfaceLayout(Engine& engine) {
    std::vector<Object*> laidOut;
    for (auto* group : engine.FindObjectsOfType<HorizontalLayoutGroup>()) laidOut.push_back(&group->object());
    // An object with both a group and a fitter is listed once, so it is handled once per pass.
    for (auto* fitter : engine.FindObjectsOfType<ContentSizeFitter>())
        if (std::find(laidOut.begin(), laidOut.end(), &fitter->object()) == laidOut.end()) laidOut.push_back(&fitter->object());
    // Siblings at equal depth keep the order in which they were gathered.
    std::stable_sort(laidOut.begin(), laidOut.end(), [](Object* a, Object* b) { return Depth(*a) > Depth(*b); });
    for (Object* o : laidOut) {
        if (auto* group = o->GetComponent<HorizontalLayoutGroup>(); group && group->enabled()) group->Arrange();
        if (auto* fitter = o->GetComponent<ContentSizeFitter>(); fitter && fitter->enabled()) fitter->Fit();
    }
    // Parents come before their children, so each child is placed from its parent's new place.
    for (Canvas* canvas : WorldCanvases(engine))
        for (RectTransform* element : canvas->object().GetComponentsInChildren<RectTransform>()) element->SyncObjectPosition();
}

}  // namespace engine
