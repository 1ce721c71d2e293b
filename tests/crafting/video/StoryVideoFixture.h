#pragma once
#include <string>
#include <vector>

#include "crafting/video/StoryVideoController.h"
#include "crafting/video/VideoStoryPlayer.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldList.h"
#include "tests/crafting/StorystarterWorldFixture.h"

namespace test {

// The least a workshop does around its story video: it notes every call of the player, with the
// player's state at the call; its close button and the back key stop the video (early while the
// first video has not been seen), its pause button pauses; leaving closes the birdhouse's workshop.
class TestStoryController : public engine::Component, public StoryVideoController {
public:
    struct Call {
        std::string name;
        VideoStoryPlayer::State playerState;
        bool operator==(const Call&) const = default;
    };

    static engine::FieldList<TestStoryController> Fields();

    void FindStorystarter() override;
    void SaveVideoStatus() override;
    void StorystarterButtonPressed() override;
    void ExitToGamePressed() override;
    void ExitVideoStory();
    void PauseVideoStory();

    std::vector<std::string> callNames() const;

    std::vector<Call> calls;
    bool isShowingFirstTime = true;
    engine::Ref<Storystarter> storystarter;
    engine::Ref<VideoStoryPlayer> player;

protected:
    void Awake() override;

private:
    void Note(const std::string& name);
};

// The real boot scene and "World", and the birdhouse's workshop as a small scene of the test's:
// its controller and the story video overlay (three screens, background, close, pause and play
// buttons, curtain, helping camera and event system). Opened through the world's story starter.
class StoryVideoFixture : public StorystarterWorldFixture {
protected:
    void RegisterComponents(engine::ComponentRegistry& registry) override;

    // The workshop scene "Birdhouse", its player showing `clip`.
    void RegisterStoryWorkshop(const std::string& clip = "PatternBirdhouse");
    // Boots, loads "World" and opens the birdhouse's workshop over it.
    void OpenWorkshopOverTheWorld(const std::string& clip = "PatternBirdhouse");
    // The workshop scene alone, without the world.
    void LoadWorkshopAlone(const std::string& clip = "PatternBirdhouse");

    VideoStoryPlayer& Player();
    TestStoryController& Controller();
    engine::Image& Image(const std::string& name);
    // Steps until the player is in that state (at most `seconds`); false when it never gets there.
    bool StepUntil(VideoStoryPlayer::State state, double seconds = 10);
    // A finger taps the middle of an element of the overlay.
    void TapOverlay(const std::string& name);
    float MixerLevel(const std::string& parameter);
    bool IsWorldPaused();
};

}  // namespace test
