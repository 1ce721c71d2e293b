/*
 * Makes a copy next to a template's source object and hides that source on request.
 */
#include "crafting/tools/parts/TemplateCopies.h"

#include "platform/scene/Object.h"
#include "platform/scene/Template.h"

namespace TemplateCopies {

engine::Object* CopyBesideSource(const engine::Template& from) {
    if (!from.valid()) return nullptr;
    engine::Object* source = from.source();
    // A valid template without a source object is still instantiated, with a null parent.
    return from.Instantiate(source ? source->transform().parent() : nullptr);
}

void HideSource(const engine::Template& from) {
    if (engine::Object* source = from.source()) source->SetActive(false);
}

}  // namespace TemplateCopies
