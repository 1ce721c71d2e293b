#include "platform/anim/SkeletonData.h"

#include <stdexcept>

#include "platform/outside/OutsideInput.h"
#include "platform/render/SpriteLibrary.h"

namespace engine {

const SkeletonData::Clip* SkeletonData::FindClip(const std::string& clipName) const {
    for (const Clip& c : clips)
        if (c.name == clipName) return &c;
    return nullptr;
}

std::shared_ptr<const SkeletonData> SkeletonData::Parse(const std::string& name, const nlohmann::json& data,
                                                        SpriteLibrary& sprites) {
    try {
        auto skeleton = std::make_shared<SkeletonData>();
        skeleton->name = name;
        for (const auto& c : data.at("clips")) {
            Clip clip;
            clip.name = c.at("name").get<std::string>();
            clip.duration = c.at("duration").get<float>();
            if (clip.duration <= 0) throw std::runtime_error("clip \"" + ShownText(clip.name) + "\" needs a duration above 0");
            clip.pose = sprites.Get(c.at("pose").get<std::string>());
            if (c.contains("item")) clip.item = sprites.Get(c.at("item").get<std::string>());
            if (c.contains("itemOffset")) clip.itemOffset = {c.at("itemOffset").at(0).get<float>(), c.at("itemOffset").at(1).get<float>()};
            skeleton->clips.push_back(std::move(clip));
        }
        return skeleton;
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(e.what());
    }
}

}  // namespace engine
