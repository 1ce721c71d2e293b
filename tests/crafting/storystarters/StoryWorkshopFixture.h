#pragma once
#include <string>

#include "crafting/storystarters/StorystarterManager.h"
#include "crafting/video/VideoStoryPlayer.h"
#include "platform/input/FingerEvent.h"
#include "platform/math/Vector.h"
#include "tests/crafting/StorystarterWorldFixture.h"

namespace engine {
class Object;
}

namespace test {

// The real boot scene, "World" and a part-by-part workshop scene of the game, opened through the
// world's story starter; a finger works the workshop's pages as a child would.
class StoryWorkshopFixture : public StorystarterWorldFixture {
protected:
    // Boots, loads "World" and opens the workshop; with isVideoSeen its first video was seen in
    // an earlier visit, so the start page shows at once.
    void OpenWorkshop(WorldManager::StorystarterName type, bool isVideoSeen = true);
    StorystarterManager& Manager();
    VideoStoryPlayer& Player();
    // An object of the open workshop by its path in the scene; throws when there is none.
    engine::Object& InWorkshop(const std::string& path);
    bool IsShown(const std::string& path);
    engine::Vector2 ScreenOf(const std::string& path);

    void Finger(engine::FingerEvent::Kind kind, engine::Vector2 screen, int finger = 0);
    void Press(const std::string& path);
    // A finger takes the element and carries it to the point, held there.
    void Carry(const std::string& path, engine::Vector2 to, int finger = 0);
    void Drag(const std::string& path, engine::Vector2 to, int finger = 0);
    void PressBack();
    // Steps until the player is in that state (at most ten seconds); false when it never gets there.
    bool StepUntil(VideoStoryPlayer::State state);
    bool IsWorkshopLoaded();

    std::string workshopScene;
};

}  // namespace test
