#pragma once
#include <algorithm>
#include <vector>

#include "platform/core/Ref.h"

// Placed free parts whose twins touch are linked on both sides, in a list field of each part, so a
// part taken off can leave its neighbours' lists.
namespace PartLinks {

template <class Part>
using List = std::vector<engine::Ref<Part>>;

template <class Part>
void Link(Part& one, Part& other, List<Part> Part::*links) {
    auto has = [](const List<Part>& list, const Part* part) {
        return std::any_of(list.begin(), list.end(), [part](const auto& linked) { return linked.Get() == part; });
    };
    if (!has(one.*links, &other)) (one.*links).emplace_back(&other);
    if (!has(other.*links, &one)) (other.*links).emplace_back(&one);
}

// The part leaves every linked part's list, and its own list is emptied.
template <class Part>
void Unlink(Part& part, List<Part> Part::*links) {
    for (const engine::Ref<Part>& linked : part.*links) {
        if (!linked) continue;
        List<Part>& theirs = (*linked).*links;
        std::erase_if(theirs, [&part](const auto& entry) { return entry.Get() == &part; });
    }
    (part.*links).clear();
}

}  // namespace PartLinks
