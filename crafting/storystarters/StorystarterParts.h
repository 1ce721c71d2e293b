#pragma once
#include <array>
#include <string_view>

#include "crafting/storystarters/StorystarterPart.h"
#include "platform/core/EnumNames.h"

// The birdhouse's parts sound by what they are.
class BirdhousePart : public StorystarterPart {
public:
    enum class Name { House, Lamp, Wheel, Bird };

    Name partName = Name::House;

    static engine::FieldList<BirdhousePart> Fields();

protected:
    void PlaceSpecificPart() override;
};

template <>
struct engine::EnumTraits<BirdhousePart::Name> {
    static constexpr std::array<std::string_view, 4> names{"House", "Lamp", "Wheel", "Bird"};
};

// A workshop's base part, with the one placement sound of its workshop.
template <const char* PlaceSound>
class BasePart : public StorystarterPart {
protected:
    void PlaceSpecificPart() override;
};

inline constexpr char kMicrophonePlaceSound[] = "toolMicrophone_placeBase";
inline constexpr char kBalloonPlaceSound[] = "toolBalloon_placeBase";
inline constexpr char kSandPlaceSound[] = "toolSandSculpture_placeBase";

class MicrophonePart : public BasePart<kMicrophonePlaceSound> {};
class BalloonPart : public BasePart<kBalloonPlaceSound> {};
class SandPart : public BasePart<kSandPlaceSound> {};
