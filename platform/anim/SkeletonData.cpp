/*
 * Turns skeleton JSON into a flat list of clips and an index from name to position. Parse reads
 * single clips before groups and passes both through Add, which keeps list and index in step. A
 * name found in both therefore plays the single clip.
 */
#include "platform/anim/SkeletonData.h"

#include <stdexcept>

#include "platform/outside/OutsideInput.h"

namespace engine {

const SkeletonData::Clip* SkeletonData::FindClip(const std::string& clipName) const {
    const auto found = byName_.find(clipName);
    // The pointer leads into the clip list, so it is good only while the skeleton lives and its
    // list does not grow.
    return found == byName_.end() ? nullptr : &clips[found->second];
}

namespace {
// A clip's fields but its name.
SkeletonData::Clip ClipLooks(const nlohmann::json& c, const std::string& firstName) {
    SkeletonData::Clip clip;
    clip.duration = c.at("duration").get<float>();
    if (clip.duration <= 0) throw std::runtime_error("clip \"" + ShownText(firstName) + "\" needs a duration above 0");
    clip.pose = c.at("pose").get<std::string>();
    if (c.contains("item")) clip.item = c.at("item").get<std::string>();
    if (c.contains("itemOffset")) clip.itemOffset = {c.at("itemOffset").at(0).get<float>(), c.at("itemOffset").at(1).get<float>()};
    return clip;
}

const nlohmann::json& ListOrNone(const nlohmann::json& data, const char* key) {
    // Static because a reference to it is returned; a local array would be gone by then.
    static const nlohmann::json none = nlohmann::json::array();
    return data.contains(key) ? data.at(key) : none;
}
}  // namespace

// The list's size before the push is the new clip's position: with 2 clips stored, the next gets
// 2. A repeated name is still stored but not indexed.
void SkeletonData::Add(Clip clip) {
    // The first clip of a name is the one played.
    byName_.try_emplace(clip.name, clips.size());
    clips.push_back(std::move(clip));
}

std::shared_ptr<const SkeletonData> SkeletonData::Parse(const std::string& name, const nlohmann::json& data) {
    try {
        if (!data.is_object() || (!data.contains("clips") && !data.contains("clipGroups")))
            throw std::runtime_error("no \"clips\" and no \"clipGroups\"");
        auto skeleton = std::make_shared<SkeletonData>();
        skeleton->name = name;
        for (const auto& c : ListOrNone(data, "clips")) {
            const std::string clipName = c.at("name").get<std::string>();
            Clip clip = ClipLooks(c, clipName);
            clip.name = clipName;
            skeleton->Add(std::move(clip));
        }
        for (const auto& group : ListOrNone(data, "clipGroups")) {
            const nlohmann::json& names = group.at("names");
            // The first name serves error messages only, and an empty list has none to take. Names
            // "a" and "b" give two clips alike in all but name.
            const Clip looks = ClipLooks(group, names.empty() ? std::string() : names.front().get<std::string>());
            for (const auto& clipName : names) {
                Clip clip = looks;
                clip.name = clipName.get<std::string>();
                skeleton->Add(std::move(clip));
            }
        }
        return skeleton;
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(e.what());
    }
}

}  // namespace engine
