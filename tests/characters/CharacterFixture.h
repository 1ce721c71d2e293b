#pragma once
#include <string>
#include <vector>

#include "core/world/WorldManager.h"
#include "platform/input/FingerEvent.h"
#include "platform/math/Vector.h"
#include "tests/support/EngineFixture.h"

class DraggablesManager;
class MovableObject;
class Tuftkin;

namespace test {

// What the tiny world holds besides its fixed places: comma-separated lists of objects.
struct CharacterWorld {
    std::string meadow = "";   // under the meadow's registry (location StagePlayground)
    std::string podium = "";   // under the stage's registry (location Stage)
    std::string cottage = "";  // under the cottage's registry (location DolvikHouse)
    std::string house = R"(, "isHouseDoorOpen": true)";  // more fields of the cottage's House: open unless told
    std::string floor = "";    // more components of the cottage's floor, such as SwitchedOff
};

// A prop's scene text: a 0.8 box on "Default" tagged "InteractiveObject", feet 0.4 below its
// middle, of `kind` (MovableObject or Instrument) with an ObjectInteraction.
std::string HandProp(const std::string& name, float x, float y, const std::string& interaction, const std::string& item,
                     const std::string& owner = "unknown", const std::string& kind = "MovableObject",
                     const std::string& parent = "Stage/Meadow/Registry");
// A character as the game's scenes make one: sorting group, skeleton player with the real
// skeleton of `who`, the character and its companions; a body on "Holder" tagged "Tuftkin", a
// reach box on "Tuftkin", a mouth on "Mouth", a hand anchor and two feet 0.8 below its origin.
std::string CharacterObject(const std::string& who, float x, float y, const std::string& layer = "Playground",
                            const std::string& parent = "Stage/Meadow/Registry");

// A tiny assembled world with the real boot scene's sounds. The first part holds the meadow
// (registry StagePlayground), each area a band you drop the feet into:
//   Ground x -9.5..0, top y = -2 | Bench (sit) x 0..2, y -1.2..-0.8 | Plank (jump) x 2..4,
//   y -2.2..-1.8 | Shallows (dabble) x 4..5, y -2.3..-1.7 | Water x 4..9.5, y -4..-2.
// Places (on "Hot Spot", 1.2 wide, above the ground): Chair (sit, front) at x -7, Bed (lie,
// midla's) at x -5, SingPlace at x -3, Telescope (stand, profile, left) at x -1, all at y 1; a
// waft Ring on the water at (7, -2.6), and a Tub (a Bath) with its place TubPlace (bath, front)
// at (-6.5, 3.6). The cottage (a House, location DolvikHouse) has a floor x -4..4, y 2.7..3.3 on
// HouseMiddle, and a HouseChair (sit, threeqrt, on HouseMiddle) at (4, 4.2). The Podium (a Stage,
// location Stage) has a floor band x 5..9, y 0.5..1.0, PodiumSeat (sit, front) at (5.6, 1.8) and
// PodiumMic (sing, front) at (8.3, 1.8).
// The camera shows 10 units high at the origin, 108 pixels a unit.
class CharacterFixture : public EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    void RegisterComponents(engine::ComponentRegistry& registry) override;

    WorldManager& LoadWorld(const CharacterWorld& world);
    // Stores as an application pause does, starts a new engine on the same folder, loads again.
    WorldManager& Reload(const CharacterWorld& world);

    Tuftkin& Character(const std::string& name);
    DraggablesManager& Registry(WorldManager::Locations location);
    MovableObject& Movable(const std::string& name);
    // The clip on the character's track 0.
    std::string Clip(const std::string& character);

    // One finger event at a world point, then one frame.
    void Press(engine::Vector2 at, int finger = 0);
    void MoveTo(engine::Vector2 at, int finger = 0);
    void Release(engine::Vector2 at, int finger = 0);
    // Presses the character's body, moves past the drag threshold, through `via`, to `to`.
    void DragCharacterTo(const std::string& character, engine::Vector2 to, const std::vector<engine::Vector2>& via = {});
    void DropCharacterAt(const std::string& character, engine::Vector2 to, const std::vector<engine::Vector2>& via = {});
    void Tap(engine::Vector2 at);
    // Puts a prop into a character's hands as a finished drop would.
    void GiveProp(const std::string& character, const std::string& prop);
    // Where a finger holds the character's body.
    engine::Vector2 BodyOf(const std::string& character);

    // The sources of the event that play now, attached to that character (or to anyone).
    int Sounding(const std::string& eventName, const std::string& character = "");
    // The clip index of each source of the event playing now, in pool order ("release_Outside_2" gives 2).
    std::vector<int> SoundingClips(const std::string& eventName);
    bool Cached(const std::string& key, const Tuftkin& character);

    template <class T>
    void SaveOnDevice(const std::string& file, const std::string& key, const T& value);

    // A test of bad scene data sets it; otherwise a load error fails the test.
    bool isLoadErrorExpected = false;

private:
    void RegisterScenes(const CharacterWorld& world);
    void Finger(engine::FingerEvent::Kind kind, engine::Vector2 at, int finger);
};

template <class T>
void CharacterFixture::SaveOnDevice(const std::string& file, const std::string& key, const T& value) {
    engine().saves().Write(key, value, file, engine::SaveSettings::Cache());
    engine().saves().Store(file);
}

}  // namespace test
