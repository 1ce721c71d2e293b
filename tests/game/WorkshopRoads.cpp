#include "tests/game/WorkshopRoads.h"

#include <nlohmann/json.hpp>

namespace test {
namespace {

using nlohmann::json;

const std::string kPage = "CraftMakingCanvas/";

PartDrag Slot(std::string part, std::string slot) { return {std::move(part), std::move(slot), {}}; }
PartDrag Free(std::string part, float x, float y) { return {std::move(part), {}, {x, y}}; }

json ShelfPart(const MakingStep& step, const PartDrag& drag) {
    return At(kPage + step.shelf + "/Shelf/Content/" + drag.part);
}

json Target(const PartDrag& drag) { return drag.slot.empty() ? OnScreen(drag.at) : At(kPage + "Craft/" + drag.slot); }

void DropPart(RoadScript& script, const MakingStep& step, const PartDrag& drag) {
    script.Add({{"drag", {{"from", ShelfPart(step, drag)}, {"to", Target(drag)}, {"seconds", 0.4}}}});
    script.Add({{"frames", 3}});
}

// Carried over its target, the part is dumped and shot before it is dropped.
void DropPartShotMidDrag(RoadScript& script, const MakingStep& step, const PartDrag& drag, const std::string& shot) {
    script.Add({{"down", ShelfPart(step, drag)}});
    script.Add({{"move", Target(drag)}, {"seconds", 0.4}});
    script.Add({{"frames", 2}});
    script.Add({{"screenshot", shot + ".png"}});
    script.Add({{"dump", shot + ".json"}});
    script.Add({{"up", true}});
    script.Add({{"frames", 3}});
}

void TurnKey(RoadScript& script, const WorkshopRoad& road) {
    const std::string part = "SceneHolder/" + road.worldPart + "/";
    script.Add({{"drag", {{"from", At(part + road.kind + "KeyHook/" + road.kind + "Key")},
                          {"to", At(part + road.kind + "Keyhole")}, {"seconds", 0.8}}}});
    script.Add({{"wait", 1.5}});
}

void MakeCraft(RoadScript& script, const WorkshopRoad& road) {
    script.Add({{"tap", At("StartPageCanvas/NewCraftButton")}});
    script.Add({{"wait", 1.5}});
    for (std::size_t i = 0; i < road.steps.size(); ++i) {
        const MakingStep& step = road.steps[i];
        const PartDrag& last = step.drags.back();
        // A free part's place is first tried alone: it misses the base there and is not kept, so
        // once the parts before it are down, it holds only by touching them.
        if (last.slot.empty() && step.drags.size() > 1) DropPart(script, step, last);
        for (std::size_t d = 0; d + 1 < step.drags.size(); ++d) DropPart(script, step, step.drags[d]);
        DropPartShotMidDrag(script, step, last, road.MidDragShot(i));
        script.Add({{"tap", At(kPage + "NextButton")}});
        script.Add({{"wait", i + 1 < road.steps.size() ? 1.5 : 2.5}});
    }
}

// Opened by its key, the start page is dumped and shot, and the back key closes it.
void LookAtTiles(RoadScript& script, const WorkshopRoad& road, const std::string& name) {
    TurnKey(script, road);
    script.Add({{"dump", name + ".json"}});
    script.Add({{"screenshot", name + ".png"}});
    script.Add({{"key", "back"}});
    script.Add({{"wait", 2.5}});
}

}  // namespace

std::string WorkshopRoad::MidDragShot(std::size_t step) const {
    return kind + "-step" + std::to_string(step + 1) + "-mid-drag";
}

const std::vector<WorkshopRoad>& SixWorkshopRoads() {
    // The free parts' places: the first overlaps the base's right rim, the second lies beyond the
    // rim and overlaps the first by a few canvas units (the cake's rim is at x 61.5, an olive 14.5
    // and a berry 13.5 wide each side; the bush's right side near x 40 at y 65, a flower 20).
    static const std::vector<WorkshopRoad> roads{
        {"Plant", "Garden", "Garden", 115.2f,
         {{"Step1Items", {Slot("PlantPotClay", "PotOutline/Pot")}},
          {"Step2Items", {Slot("PlantBodyBush", "BodyOutline/Body")}},
          {"Step3Items", {Free("FlowerDaisy", 40, 65), Free("FlowerSun", 76, 65)}}},
         "CraftedPlant",
         {"PlantPotClay", "PlantBodyBush", "FlowerDaisy", "FlowerSun"}},
        {"Bowl", "Picnic", "Picnic", 153.6f,
         {{"BasketItems", {Slot("BowlBasketRound", "BasketOutline/Basket")}},
          {"MiddleItems", {Slot("BowlHandleLoop", "HandleOutline/Handle")}},
          {"FrontItems", {Slot("BowlWheelsThree", "WheelsOutline/Wheels")}}},
         "CraftedBowl",
         {"BowlBasketRound", "BowlHandleLoop", "BowlWheelsThree"}},
        {"Wee", "Picnic", "Picnic", 153.6f,
         {{"BallItems", {Slot("WeeBallMint", "BallOutline/Ball")}},
          {"EarsItems", {Slot("WeeEarsPointy", "EarsOutline/Ears")}},
          {"EyesItems", {Slot("WeeEyesHappy", "EyesOutline/Eyes")}},
          {"NoseItems", {Slot("WeeNoseHeart", "NoseOutline/Nose")}}},
         "CraftedWee",
         {"WeeBallMint", "WeeEarsPointy", "WeeEyesHappy", "WeeNoseHeart"}},
        {"Food", "Stage", "StagePlayground", 0,
         {{"Step1Items", {Slot("FoodBaseCake", "BottomOutline/Bottom")}},
          {"Step2Items", {Free("FoodTopOlive", 60, 0), Free("FoodTopBerry", 84, 0)}}},
         "CraftedFood",
         {"FoodBaseCake", "FoodTopOlive", "FoodTopBerry"}},
        {"Instrument", "Stage", "StagePlayground", 0,
         {{"FormItems", {Slot("InstrumentBodyPear", "FormOutline/Form")}},
          {"TypeItems", {Slot("StringsPart", "TypeOutline/Type")}},
          {"SoundItems", {Slot("InstrumentSoundStar", "SoundOutline/Sound")}}},
         "CraftedStrings",
         // The type's shelf part shows a badge; the slot, and the record, the strings themselves.
         {"InstrumentBodyPear", "InstrumentStrings", "InstrumentSoundStar"}},
        {"Lamp", "Campfire", "Campfire", 57.6f,
         {{"FootItems", {Slot("LampFootSquare", "FootOutline/Foot")}},
          {"MiddleItems", {Slot("LampMiddleTwisted", "MiddleOutline/Middle")}},
          {"TopsItems", {Slot("LampTopTulip", "TopOutline/Top")}}},
         "CraftedLamp",
         {"LampFootSquare", "LampMiddleTwisted", "LampTopTulip"}},
    };
    return roads;
}

std::string MakingRoadScript(const std::vector<WorkshopRoad>& roads) {
    RoadScript script;
    script.Add({{"frames", 40}});
    for (const WorkshopRoad& road : roads) {
        script.WalkTo(road.worldPartX);
        TurnKey(script, road);
        MakeCraft(script, road);
        script.Add({{"dump", road.kind + "-made.json"}});
        LookAtTiles(script, road, road.kind + "-reopened");
    }
    script.Add({{"key", "back"}});
    script.Add({{"wait", 1}});
    script.Add({{"dump", "left-for-menu.json"}});
    return script.Text();
}

std::string ReopeningRoadScript(const std::vector<WorkshopRoad>& roads) {
    RoadScript script;
    // The camera comes back where the last run left it.
    if (!roads.empty()) script.StartAt(roads.back().worldPartX);
    script.Add({{"frames", 40}});
    script.Add({{"dump", "again.json"}});
    for (const WorkshopRoad& road : roads) {
        script.WalkTo(road.worldPartX);
        LookAtTiles(script, road, road.kind + "-tiles");
    }
    return script.Text();
}

}  // namespace test
