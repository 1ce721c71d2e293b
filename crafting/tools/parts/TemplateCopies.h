#pragma once
#include <string>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"

// Stage copies of an in-scene template are made beside it, under its parent, once; the template
// itself is then hidden, so only the copies show.
namespace TemplateCopies {

// A new copy under the template object's parent; none when the template is not set.
engine::Object* CopyBesideSource(const engine::Template& from);
void HideSource(const engine::Template& from);

// A stage copy of a free part and its world-side twin, made together and named alike.
template <class Part, class Twin>
struct Twinned {
    Part* part;
    Twin* twin;
};

// Set while an owner of one kind makes its copies. A template that holds an owner of the same kind
// would make copies of itself without end, so an owner made inside such a copy makes none.
template <class Owner>
class MakingCopies {
public:
    MakingCopies() : nested_(Active()) { Active() = true; }
    ~MakingCopies() {
        if (!nested_) Active() = false;
    }
    MakingCopies(const MakingCopies&) = delete;
    MakingCopies& operator=(const MakingCopies&) = delete;

    bool nested() const { return nested_; }

private:
    static bool& Active() {
        static bool active = false;
        return active;
    }
    bool nested_;
};

// `count` pairs: the copies beside the part template and the twins beside the twin template, pair
// i named `prefix` followed by i (from 1), each copy's picture hidden until it is placed; both
// templates are hidden after. Fewer, with an error naming the owner, when a template is missing
// or lacks its kind (the pair that lacks it is taken away again).
template <class Part, class Twin>
std::vector<Twinned<Part, Twin>> MakeTwinnedCopies(const engine::Object& owner, const engine::Template& parts,
                                                   const engine::Template& twins, int count, const std::string& prefix) {
    std::vector<Twinned<Part, Twin>> made;
    if (!parts.valid() || !twins.valid()) {
        engine::Log::Error(owner.Path() + " has no copy or twin template");
        return made;
    }
    for (int i = 1; i <= count; ++i) {
        engine::Object* copy = CopyBesideSource(parts);
        engine::Object* twin = CopyBesideSource(twins);
        Part* part = copy ? copy->GetComponent<Part>() : nullptr;
        Twin* pointer = twin ? twin->GetComponent<Twin>() : nullptr;
        if (!part || !pointer) {
            engine::Log::Error(owner.Path() + ": its copy or twin template lacks its kind");
            if (copy) owner.engine().Destroy(copy);
            if (twin) owner.engine().Destroy(twin);
            break;
        }
        copy->SetName(prefix + std::to_string(i));
        twin->SetName(prefix + std::to_string(i));
        if (engine::Image* image = part->GetImage()) image->SetEnabled(false);
        made.push_back({part, pointer});
    }
    HideSource(parts);
    HideSource(twins);
    return made;
}

}  // namespace TemplateCopies
