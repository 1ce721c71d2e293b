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
//               "item": "held_cup", "itemOffset": [0.3, 0.1]}, ...]}
// Each clip shows one pose picture and, when its name holds an item, that item's picture at an
// offset from the character's origin. Pictures are named, not decoded: a character has thousands
// of clips over a few dozen pictures, and the player decodes a picture when a clip first shows it.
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
    std::unordered_map<std::string, std::size_t> byName_;
};

using SkeletonDataPtr = std::shared_ptr<const SkeletonData>;

}  // namespace engine
