/*
 * Gives each standing area type its text name. The names stand in the enum's order, from
 * CommonGround at 0 to BathArea at 7.
 */
#pragma once
#include <array>
#include <string_view>

#include "core/world/StandingAreasManager.h"
#include "platform/core/EnumNames.h"

template <>
struct engine::EnumTraits<StandingAreasManager::StandAreaType> {
    static constexpr std::array<std::string_view, 8> names{
        "CommonGround",          "Water",          "CommonHouseFloor",    "CharactersHouseStand",
        "ItemsHouseStand",       "WeeTuftkinsHouseStand", "WeeTuftkinsRestArea", "BathArea"};
};
