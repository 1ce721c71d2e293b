#include "crafting/storystarters/StorystarterParts.h"

#include <string>

#include "core/audio/AudioManager.h"

namespace {
constexpr const char* kBirdhousePlaceSound = "toolBirdhouse_place";

}  // namespace

engine::FieldList<BirdhousePart> BirdhousePart::Fields() {
    return engine::FieldList<BirdhousePart>::Extending(StorystarterPart::Fields()).Add("partName", &BirdhousePart::partName);
}

void BirdhousePart::PlaceSpecificPart() {
    AudioManager::PlayRandomSound(kBirdhousePlaceSound + std::string(engine::EnumString(partName)), &transform());
}

template <const char* PlaceSound>
void BasePart<PlaceSound>::PlaceSpecificPart() {
    AudioManager::PlayRandomSound(PlaceSound, &this->transform());
}

template class BasePart<kMicrophonePlaceSound>;
template class BasePart<kBalloonPlaceSound>;
template class BasePart<kSandPlaceSound>;
