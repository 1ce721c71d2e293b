#pragma once
#include <string>
#include <vector>

#include "tests/game/RoadScript.h"

namespace test {

// One drag of a making step: a shelf part into a slot, or a free part to a point on the page.
struct PartDrag {
    std::string part;  // the shelf part
    std::string slot;  // its path under "CraftMakingCanvas/Craft"; none for a free part
    PagePoint at;      // where a free part is dropped
};

struct MakingStep {
    std::string shelf;  // the step's group under "CraftMakingCanvas"
    std::vector<PartDrag> drags;
};

// One kind's road from the world into its workshop and back: the world part holding its keyhole,
// key and spawner, the steps of its making page, and what the craft is once made.
struct WorkshopRoad {
    std::string kind;       // names the key, keyhole, spawner, scene "<Kind>Tool" and its file
    std::string worldPart;  // the part of the world holding the keyhole
    std::string sceneArea;  // the part's scene area holding the spawner and the registry
    float worldPartX = 0;   // the part's middle, where the camera goes
    std::vector<MakingStep> steps;
    std::string craft;                         // the pool copy it becomes
    std::vector<std::string> recordedSprites;  // what its record names, in the record's order

    std::string Registry() const { return "SceneHolder/" + worldPart + "/" + sceneArea + "/Registry"; }
    std::string Spawner() const { return "SceneHolder/" + worldPart + "/" + sceneArea + "/" + kind + "Spawner"; }
    std::string Scene() const { return kind + "Tool"; }
    // The dumps and screenshots taken while the last part of step `step` (from 0) is carried.
    std::string MidDragShot(std::size_t step) const;
};

// The six tool kinds, in the order a camera walking right from the lake meets them.
const std::vector<WorkshopRoad>& SixWorkshopRoads();

// The first run: from the lake, every kind in turn: the camera to its part, its key into the
// keyhole, a new craft, the steps' drags (each last one shot mid-drag), Next after each, the last
// being Done; a dump "<Kind>-made.json" back in the world; the key in again, a dump and shot
// "<Kind>-reopened", and the back key closes the start page. At the end the back key leaves for the
// menu ("left-for-menu.json").
std::string MakingRoadScript(const std::vector<WorkshopRoad>& roads);

// A later run on that save folder, from the last kind's part: a dump "again.json" first, then each
// workshop opened by its key, dumped and shot ("<Kind>-tiles") and closed.
std::string ReopeningRoadScript(const std::vector<WorkshopRoad>& roads);

}  // namespace test
