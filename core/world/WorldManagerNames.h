/*
 * Ties world enumerations to their text by position: the constexpr array in an engine::EnumTraits
 * specialization holds the name of value i at index i. An enumerator added, removed or moved in
 * WorldManager must be mirrored at the same place in its array. The sizes are written out: a
 * surplus name fails to compile, while too few names leave empty strings at the tail. A
 * specialization must be declared before EnumTraits is first used for its enumeration, so code
 * that turns these values into text or back needs this header.
 */
#pragma once
#include <array>
#include <string_view>

#include "core/world/WorldManager.h"
#include "platform/core/EnumNames.h"

// The value names of the world's enumerations, in value order, for engine::EnumName and EnumFromName.

template <>
struct engine::EnumTraits<WorldManager::SceneNames> {
    // Positions differ from those in Locations: "Lake" is 5 here and 9 there, so go from a scene
    // to a location by name and not by casting the number.
    static constexpr std::array<std::string_view, 11> names{"Stage",       "DolvikHouse", "MidlaHouse", "Campfire",
                                                            "BraskoHouse", "Lake",        "Garden",     "LumsaHouse",
                                                            "Picnic",      "NerithHouse", "TovrinHouse"};
};

template <>
struct engine::EnumTraits<WorldManager::TuftkinsNames> {
    // The first six return in lower case in ItemOwners, one place later: Lumsa is 0 here and lumsa
    // is 1 there. Granma (6) and Granpa (7) have no entry in that list.
    static constexpr std::array<std::string_view, 8> names{"Lumsa",  "Tovrin", "Brasko", "Midla",
                                                           "Nerith", "Dolvik", "Granma", "Granpa"};
};

template <>
struct engine::EnumTraits<WorldManager::ToolName> {
    // "Mask" is 6 here and 5 in StorystarterName; the enumeration type picks the array, so the
    // shared word does not clash.
    static constexpr std::array<std::string_view, 7> names{"Plant", "Wee",        "Food", "Lamp",
                                                           "Bowl",  "Instrument", "Mask"};
};

template <>
struct engine::EnumTraits<WorldManager::StorystarterName> {
    static constexpr std::array<std::string_view, 8> names{"Birdhouse",   "Microphone", "Balloon", "JumpPillow",
                                                           "SeedMachine", "Mask",       "Bath",    "SandSculpture"};
};

template <>
struct engine::EnumTraits<WorldManager::StandingObjects> {
    static constexpr std::array<std::string_view, 6> names{"Tufkin", "Movable",    "Static",
                                                           "Switch", "WeeTuftkin", "Bird"};
};

template <>
struct engine::EnumTraits<WorldManager::LayerNames> {
    // "Default" stands last, at 7, so a zero value reads as "Background".
    static constexpr std::array<std::string_view, 8> names{"Background",  "Foreground", "HouseBehind", "HouseBack",
                                                           "HouseMiddle", "HouseFront", "Playground",  "Default"};
};

template <>
struct engine::EnumTraits<WorldManager::CharacterInteractionTypes> {
    static constexpr std::array<std::string_view, 11> names{"sit",    "lie",  "stand", "dance", "jump", "swim",
                                                            "dabble", "walk", "waft",  "sing",  "bath"};
};

template <>
struct engine::EnumTraits<WorldManager::ObjectInteractionTypes> {
    // "none" closes the list at 6, so a zero value means "hold" and not the absence of an
    // interaction.
    static constexpr std::array<std::string_view, 7> names{"hold", "read", "play", "work", "eat", "drink", "none"};
};

template <>
struct engine::EnumTraits<WorldManager::InteractionDirections> {
    static constexpr std::array<std::string_view, 4> names{"front", "threeqrt", "profile", "back"};
};

template <>
struct engine::EnumTraits<WorldManager::InteractionOrientations> {
    static constexpr std::array<std::string_view, 3> names{"straight", "left", "right"};
};

template <>
struct engine::EnumTraits<WorldManager::Items> {
    // horns, strings and rattles sit at 2, 3 and 4, two places after their positions in
    // InstrumentType.
    static constexpr std::array<std::string_view, 29> names{
        "trumpet", "guitar", "horns",     "strings", "rattles",  "book",         "cup",       "bottle",
        "hammer",  "saw",    "screwtool", "spade",   "watercan", "extinguisher", "telescope", "balloon",
        "toy",     "lamp",   "bowl",      "plant",   "wee",      "bird",         "food",      "fruit",
        "vegetable", "seed", "wood",      "lifesaver", "mask"};
};

template <>
struct engine::EnumTraits<WorldManager::ItemOwners> {
    // "unknown" takes 0, so a zero value names no owner.
    static constexpr std::array<std::string_view, 7> names{"unknown", "lumsa",  "tovrin", "brasko",
                                                           "midla",   "nerith", "dolvik"};
};

template <>
struct engine::EnumTraits<WorldManager::InstrumentType> {
    static constexpr std::array<std::string_view, 3> names{"horns", "strings", "rattles"};
};

template <>
struct engine::EnumTraits<WorldManager::SoundOrder> {
    static constexpr std::array<std::string_view, 5> names{"first", "second", "third", "fourth", "fifth"};
};

template <>
struct engine::EnumTraits<WorldManager::FoodType> {
    static constexpr std::array<std::string_view, 3> names{"pizzas", "buns", "eggs"};
};

template <>
struct engine::EnumTraits<WorldManager::Locations> {
    // Seven of the eleven places are followed at once by their Playground entry: DolvikHouse is 2
    // and DolvikHousePlayground 3. Campfire, Lake, Garden and Picnic have none, so adding one to a
    // location does not always give its playground: Lake is 9, and 10 is Garden.
    static constexpr std::array<std::string_view, 18> names{"Stage",
                                                            "StagePlayground",
                                                            "DolvikHouse",
                                                            "DolvikHousePlayground",
                                                            "MidlaHouse",
                                                            "MidlaHousePlayground",
                                                            "Campfire",
                                                            "BraskoHouse",
                                                            "BraskoHousePlayground",
                                                            "Lake",
                                                            "Garden",
                                                            "LumsaHouse",
                                                            "LumsaHousePlayground",
                                                            "Picnic",
                                                            "NerithHouse",
                                                            "NerithHousePlayground",
                                                            "TovrinHouse",
                                                            "TovrinHousePlayground"};
};
