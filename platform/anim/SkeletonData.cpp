#include "platform/anim/SkeletonData.h"

#include <stdexcept>

#include "platform/outside/OutsideInput.h"

namespace engine {

const SkeletonData::Clip* SkeletonData::FindClip(const std::string& clipName) const {
    const auto found = byName_.find(clipName);
    return found == byName_.end() ? nullptr : &clips[found->second];
}

std::shared_ptr<const SkeletonData> SkeletonData::Parse(const std::string& name, const nlohmann::json& data) {
    try {
        auto skeleton = std::make_shared<SkeletonData>();
        skeleton->name = name;
        const nlohmann::json& clips = data.at("clips");
        skeleton->clips.reserve(clips.size());
        for (const auto& c : clips) {
            Clip clip;
            clip.name = c.at("name").get<std::string>();
            clip.duration = c.at("duration").get<float>();
            if (clip.duration <= 0) throw std::runtime_error("clip \"" + ShownText(clip.name) + "\" needs a duration above 0");
            clip.pose = c.at("pose").get<std::string>();
            if (c.contains("item")) clip.item = c.at("item").get<std::string>();
            if (c.contains("itemOffset")) clip.itemOffset = {c.at("itemOffset").at(0).get<float>(), c.at("itemOffset").at(1).get<float>()};
            // The first clip of a name is the one played, as before the index existed.
            skeleton->byName_.try_emplace(clip.name, skeleton->clips.size());
            skeleton->clips.push_back(std::move(clip));
        }
        return skeleton;
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(e.what());
    }
}

}  // namespace engine
