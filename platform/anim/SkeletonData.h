#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/math/Vector.h"

namespace engine {

// A character's clips, read from a data file (assets/anim/skeletons/NAME.json):
//   {"clips": [{"name": "stand_front_cup", "duration": 1.5, "pose": "lumsa_stand_front",
//               "item": "held_cup", "itemOffset": [0.3, 0.1]}, ...],
//    "clipGroups": [{"names": ["sit_front", "sit_front_mask"], "duration": 1, "pose": "lumsa_sit_front"}, ...]}
// Each clip shows one pose picture and, when its name holds an item, that item's picture at an
// offset from the character's origin. A group is the clips of those names that share everything
// else; a character has thousands of clips over a few dozen pictures, and groups keep its file
// small and quick to read. Either list may be left out; "clips" come first. Pictures are named,
// not decoded: the player decodes a picture when a clip first shows it.
struct SkeletonData {
    struct Clip {
        std::string name;
        float duration = 1;
        std::string pose;
        std::string item;  // empty for empty hands
        Vector2 itemOffset;
    };

    std::string name;
    std::vector<Clip> clips;

    // None for a name the skeleton lacks.
    const Clip* FindClip(const std::string& clipName) const;

    // Throws std::runtime_error naming what is wrong.
    static std::shared_ptr<const SkeletonData> Parse(const std::string& name, const nlohmann::json& data);

private:
    void Add(Clip clip);

    std::unordered_map<std::string, std::size_t> byName_;
};

using SkeletonDataPtr = std::shared_ptr<const SkeletonData>;

}  // namespace engine
