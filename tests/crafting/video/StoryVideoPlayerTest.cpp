// The story video player of a story-starter workshop over the real "World": the world saves,
// pauses and unloads, the clip plays with its overlay, the world loads again as it was, and the
// workshop goes on as the video ended; pausing, closing early, replays, presses at the wrong
// moment, and clips that cannot play.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include <gmock/gmock.h>

#include "characters/Tuftkin.h"
#include "core/objects/BasketPlace.h"
#include "core/objects/MovableObject.h"
#include "core/objects/TuftkinHotSpot.h"
#include "core/save/SessionManager.h"
#include "platform/app/SceneDump.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/OfflineAudioOutput.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/video/VideoPlayer.h"
#include "tests/crafting/video/StoryVideoFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using State = VideoStoryPlayer::State;
using Ratio = VideoStoryPlayer::ScreenRatio;
using Call = test::TestStoryController::Call;
using Part = WorldManager::SceneNames;
using ToolName = WorldManager::ToolName;
using StorystarterName = WorldManager::StorystarterName;

// The pattern clip's tone at full level, as root mean square, and a floor for silence.
constexpr float kToneLoudness = 0.4f / 1.4142136f;
// About a hundredth of the tone's level, which is 0.4 / 1.414 = 0.283.
constexpr float kSilent = 0.003f;

class StoryVideoPlayerTest : public test::StoryVideoFixture {
protected:
    bool IsLoaded(const std::string& scene) { return engine().scenes().GetSceneByName(scene) != nullptr; }
    float Alpha(const std::string& image) { return Image(image).color.a; }
    // A button counts as live when it accepts clicks and its image takes part in hit testing;
    // either one switched off makes it dead. The name must belong to an image with a Button.
    bool IsLive(const std::string& button) {
        engine::Image& image = Image(button);
        return image.GetComponent<engine::Button>()->interactable && image.raycastTarget;
    }
    // Images are searched first; objects without one, such as HelpingCamera and VideoEvents, are
    // then looked for in the loaded scenes. A missing object gives false, so a false result does
    // not prove that the object still exists.
    bool IsActive(const std::string& object) {
        for (engine::Image* image : engine().FindObjectsOfType<engine::Image>(true))
            if (image->object().name() == object) return image->object().activeInHierarchy();
        engine::Object* found = nullptr;
        for (engine::Scene* scene : engine().scenes().LoadedScenes())
            if (!found) found = scene->FindObject(object);
        return found && found->activeInHierarchy();
    }
    // Root mean square of what was put out during these seconds; the output is cleared first, so
    // earlier sound does not count. This also moves the game on by that time.
    float HeardOver(double seconds) {
        engine::OfflineAudioOutput& output = *engine::AudioSystem::Current().offline();
        output.Clear();
        StepSeconds(seconds);
        double sum = 0;
        const auto& samples = output.samples();
        // Takes one sample of each pair, that is one of two interleaved channels, and the divisor
        // is halved to match: 0.3 and 0.4 on that channel give sqrt(0.25 / 2) = 0.354.
        for (std::size_t i = 0; i < samples.size(); i += 2) sum += static_cast<double>(samples[i]) * samples[i];
        return samples.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size() / 2)));
    }
    // Without a session the flag counts as not set.
    bool IsWorkshopFlagSet() {
        const SessionManager* session = SessionManager::Instance();
        return session && session->GetToolOrStorystarterOpen();
    }
    // Plays the first-visit video and steps until it plays with its overlay in.
    void PlayFirstVisit() {
        Player().PlayVideo(true);
        // A failed assertion here returns from this helper alone; the calling test goes on and
        // fails at its own checks.
        ASSERT_TRUE(StepUntil(State::Playing));
        // The overlay is not yet live in the frame that reaches Playing; two more steps bring it
        // in on a first visit.
        Step(2);
    }
};

TEST_F(StoryVideoPlayerTest, FirstVisitUnloadsTheWorldPlaysReloadsItAndThenOpensTheMakingPage) {
    OpenWorkshopOverTheWorld();
    // Set by hand, because the tests call PlayVideo directly; it lets the check after the clip
    // show that the player cleared it.
    Controller().isVideoActive = true;
    const engine::Vector3 camera = engine::Camera::main()->transform().position();
    EXPECT_EQ(Player().cameraScreenRatio(), Ratio::SixteenByNine);

    Player().PlayVideo(true);
    // PlayVideo changes the state within the call, while the unloading itself takes later frames,
    // so pause, curtain and camera can be checked before a step.
    EXPECT_EQ(Player().state(), State::UnloadingWorld);
    EXPECT_TRUE(IsWorldPaused()) << "the world saved and paused before it goes";
    EXPECT_TRUE(IsActive("Curtain"));
    EXPECT_TRUE(IsActive("HelpingCamera"));
    ASSERT_TRUE(StepUntil(State::Playing));
    EXPECT_FALSE(IsLoaded("World"));
    EXPECT_TRUE(IsActive("VideoEvents"));
    EXPECT_FALSE(IsLive("CloseButton")) << "not before the overlay is in";
    Step(2);
    EXPECT_TRUE(IsLive("CloseButton"));
    EXPECT_TRUE(IsLive("PauseButton"));
    EXPECT_FALSE(IsLive("PlayButton"));
    EXPECT_FALSE(IsActive("Curtain"));
    EXPECT_EQ(Alpha("ScreenSixteenByNine"), 1);
    EXPECT_EQ(Alpha("ScreenFourByThree"), 0);
    EXPECT_EQ(Image("ScreenSixteenByNine").sprite->texture, Player().renderTexture(Ratio::SixteenByNine));
    EXPECT_EQ(Player().renderTexture(Ratio::SixteenByNine)->width, 640) << "the clip's picture";

    // Levels of the world, once the workshop's own turn of the sound is over, so its taking over shows.
    StepSeconds(1.1);
    // These are the opposite of the levels expected at the end: music and effects open, tools
    // shut. The final -80, -80 and 0 can then come only from a change made after this point.
    for (const char* volume : {"musicVolume", "sfxVolume"}) engine::AudioSystem::Current().mixer().SetFloat(volume, 0);
    engine::AudioSystem::Current().mixer().SetFloat("toolsVolume", -80);
    ASSERT_TRUE(StepUntil(State::ReloadingWorld));
    EXPECT_FALSE(Controller().isVideoActive);
    EXPECT_TRUE(IsActive("Curtain"));
    EXPECT_FALSE(IsActive("HelpingCamera"));
    EXPECT_FALSE(IsActive("VideoEvents"));
    ASSERT_TRUE(StepUntil(State::Idle));
    // The starter is searched again first, because the one found at Awake went with the unloaded
    // world. Saving follows as the clip was seen to its end, then the making page opens. The
    // player is already idle at each call, so the controller could start it again.
    EXPECT_THAT(Controller().calls, ElementsAre(Call{"FindStorystarter", State::Idle}, Call{"SaveVideoStatus", State::Idle},
                                                Call{"StorystarterButtonPressed", State::Idle}));
    EXPECT_FALSE(IsActive("Curtain"));
    // Both scenes are loaded at this point, so which one is active has to be checked separately.
    EXPECT_EQ(engine().scenes().GetActiveScene(), engine().scenes().GetSceneByName("World"));
    EXPECT_TRUE(IsWorldPaused()) << "the workshop holds the world again";
    EXPECT_TRUE(IsLoaded("Birdhouse"));
    EXPECT_TRUE(IsWorkshopFlagSet());
    const engine::Vector3 now = engine::Camera::main()->transform().position();
    EXPECT_NEAR(now.x, camera.x, 1e-3f) << "the camera is where it was";
    StepSeconds(0.5);
    // An even fade from 0 to -80 over one second would be near -40 after half of it; the band from
    // -60 to -20 leaves room for frames already run.
    EXPECT_LT(MixerLevel("musicVolume"), -20);
    EXPECT_GT(MixerLevel("musicVolume"), -60) << "over a second";
    // Brings the total to 1.1 seconds, just past the end of the fade.
    StepSeconds(0.6);
    EXPECT_EQ(MixerLevel("musicVolume"), -80);
    EXPECT_EQ(MixerLevel("sfxVolume"), -80);
    EXPECT_EQ(MixerLevel("toolsVolume"), 0);
}

TEST_F(StoryVideoPlayerTest, AFirstVideoClosedEarlyClosesTheWorkshopOnceTheWorldIsBackAndStaysUnseen) {
    OpenWorkshopOverTheWorld();
    PlayFirstVisit();
    // The tap runs through ExitVideoStory, which passes isShowingFirstTime, still true here, to
    // StopVideo. That makes it an early close of a first visit.
    TapOverlay("CloseButton");
    EXPECT_EQ(Player().state(), State::ReloadingWorld);
    ASSERT_TRUE(StepUntil(State::Idle));
    // SaveVideoStatus is missing on purpose: it is what clears isShowingFirstTime, so the flag
    // stays true.
    EXPECT_THAT(Controller().callNames(), ElementsAre("FindStorystarter", "ExitToGamePressed"));
    EXPECT_TRUE(Controller().isShowingFirstTime) << "it plays first again at the next visit";
    // Idle comes before the workshop is gone: ExitToGamePressed asks the starter to unload the
    // scene, and that takes further frames.
    StepUntilScenesSettled();
    EXPECT_FALSE(IsLoaded("Birdhouse")) << "the reloaded world's story starter closed its workshop";
    EXPECT_FALSE(IsWorldPaused());
    EXPECT_FALSE(IsWorkshopFlagSet());
    StepSeconds(1.1);
    EXPECT_EQ(MixerLevel("musicVolume"), 0) << "the world's sound is back";
    EXPECT_EQ(MixerLevel("toolsVolume"), -80);
}

TEST_F(StoryVideoPlayerTest, AReplayFadesInOverASecondAndEndsOnTheStartPage) {
    OpenWorkshopOverTheWorld();
    Controller().isShowingFirstTime = false;
    Player().PlayVideo(false);
    ASSERT_TRUE(StepUntil(State::Playing));
    // Half of the one-second fade, so the background should be near 0.5. Until the fade is over
    // the buttons stay dead and the curtain stays up.
    StepSeconds(0.5);
    EXPECT_GT(Alpha("Background"), 0.3f);
    EXPECT_LT(Alpha("Background"), 0.7f);
    EXPECT_FALSE(IsLive("CloseButton"));
    EXPECT_TRUE(IsActive("Curtain"));
    StepSeconds(0.6);
    EXPECT_EQ(Alpha("PauseButton"), 1);
    EXPECT_TRUE(IsLive("CloseButton"));
    EXPECT_FALSE(IsActive("Curtain"));

    ASSERT_TRUE(StepUntil(State::Idle));
    // The world was reloaded for a replay too, so the starter is searched again, but nothing is
    // saved and no page is opened.
    EXPECT_THAT(Controller().callNames(), ElementsAre("FindStorystarter")) << "the start page stays";
    EXPECT_TRUE(IsLoaded("Birdhouse"));
    EXPECT_TRUE(IsWorldPaused());
}

TEST_F(StoryVideoPlayerTest, PauseSwapsTheButtonsSilencesTheClipAndCloseWhilePausedLeavesNothingPaused) {
    OpenWorkshopOverTheWorld();
    Controller().isShowingFirstTime = false;
    Player().PlayVideo(false);
    ASSERT_TRUE(StepUntil(State::Playing));
    // Waits out the one-second fade, so the loudness is measured at full level.
    StepSeconds(1.1);
    EXPECT_NEAR(HeardOver(0.5), kToneLoudness, 0.02f) << "the tone through the tools group";

    TapOverlay("PauseButton");
    EXPECT_TRUE(Player().isPaused());
    EXPECT_TRUE(IsLive("PlayButton"));
    EXPECT_FALSE(IsLive("PauseButton"));
    // Half of the 0.3-second swap; the bounds of 0.2 and 0.8 allow for the frames the tap itself
    // takes. The next 0.2 seconds carry it to 0.35, past the end.
    StepSeconds(0.15);
    EXPECT_GT(Alpha("PlayButton"), 0.2f);
    EXPECT_LT(Alpha("PlayButton"), 0.8f) << "over 0.3 seconds";
    StepSeconds(0.2);
    EXPECT_EQ(Alpha("PlayButton"), 1);
    EXPECT_EQ(Alpha("PauseButton"), 0);
    // The version is compared across the listening below, which also gives the clip half a second
    // in which a running one would have drawn new pictures.
    const auto version = Player().renderTexture(Ratio::SixteenByNine)->version;
    EXPECT_LT(HeardOver(0.5), kSilent);
    EXPECT_EQ(Player().renderTexture(Ratio::SixteenByNine)->version, version) << "the picture holds";

    TapOverlay("PlayButton");
    EXPECT_FALSE(Player().isPaused());
    StepSeconds(0.35);
    EXPECT_EQ(Alpha("PauseButton"), 1);
    EXPECT_EQ(Alpha("PlayButton"), 0);
    EXPECT_NEAR(HeardOver(0.3), kToneLoudness, 0.02f);

    // Closes the video while it is paused, then plays it again, to show that neither the paused
    // flag, nor the swapped buttons, nor the silence carries over into the next run.
    TapOverlay("PauseButton");
    TapOverlay("CloseButton");
    EXPECT_FALSE(Player().isPaused());
    ASSERT_TRUE(StepUntil(State::Idle));
    Player().PlayVideo(false);
    ASSERT_TRUE(StepUntil(State::Playing));
    EXPECT_FALSE(Player().isPaused());
    StepSeconds(1.1);
    EXPECT_EQ(Alpha("PlayButton"), 0) << "the replay starts with its pause button";
    EXPECT_TRUE(IsLive("PauseButton"));
    EXPECT_NEAR(HeardOver(0.3), kToneLoudness, 0.02f);
}

// Each step acts in its own state only: presses, a second play, a stray world-loaded or
// scene-unloaded notification change nothing.
TEST_F(StoryVideoPlayerTest, PressesAndNotificationsOutOfTheirStateAreIgnored) {
    OpenWorkshopOverTheWorld();
    // Calls the player directly instead of tapping, so its own state checks are tested and not the
    // dead buttons. A StopVideo(true) that got through would show up later as ExitToGamePressed in
    // the controller's list.
    const auto pressNow = [this] {
        Player().StopVideo(true);
        Player().PauseVideo();
        Player().PlayVideo(false);
    };
    WorldManager::Instance()->SetAllDataLoaded();
    engine().scenes().sceneUnloaded.Raise("World");
    EXPECT_EQ(Player().state(), State::Idle);
    EXPECT_THAT(Controller().calls, IsEmpty());

    Player().PlayVideo(true);
    pressNow();
    Step();
    // Makes sure that the second round of presses really falls into UnloadingWorld; otherwise it
    // would test another state unnoticed.
    ASSERT_EQ(Player().state(), State::UnloadingWorld) << "the world goes at the end of a later frame";
    pressNow();
    ASSERT_TRUE(StepUntil(State::Playing));
    EXPECT_FALSE(Player().isPaused());
    Player().PlayVideo(false);
    // The event is static, so it can be raised directly while "World" is unloaded.
    WorldManager::allDataLoaded.Raise();
    EXPECT_EQ(Player().state(), State::Playing);

    ASSERT_TRUE(StepUntil(State::ReloadingWorld));
    // The two taps take four frames, and the state is asserted after them, so the presses are
    // known to have come during the reload.
    TapOverlay("CloseButton");
    TapOverlay("PauseButton");
    pressNow();
    engine().scenes().sceneUnloaded.Raise("World");
    ASSERT_EQ(Player().state(), State::ReloadingWorld) << "the world takes longer to come back than the presses";
    ASSERT_TRUE(StepUntil(State::Idle));
    EXPECT_THAT(Controller().callNames(), ElementsAre("FindStorystarter", "SaveVideoStatus", "StorystarterButtonPressed"))
        << "a first visit seen to its end";
    // A later load of the world's data must not repeat the end of the video, so the count stays at
    // three.
    WorldManager::Instance()->SetAllDataLoaded();
    EXPECT_EQ(Controller().calls.size(), 3u);
}

// The objects of "World" by path, each path's objects in creation order. Left out: the lake's fish
// swims on its own, and the sky and the hills are laid out around the camera anew at every load.
bool LaidOutAnew(const std::string& path) {
    // Matching by prefix leaves out the named object together with whatever lies below it in the
    // path.
    return path.starts_with("SceneHolder/Lake/FishHolder") || path.starts_with("SkyLayer") ||
           path.starts_with("MiddlegroundLayer");
}

// Objects with the same path share one entry, and their order in it pairs them up between two
// dumps. The dump also covers the workshop's scene, so objects are filtered by scene name.
std::map<std::string, std::vector<nlohmann::json>> WorldObjects(engine::Engine& engine) {
    std::map<std::string, std::vector<nlohmann::json>> objects;
    const nlohmann::json dump = engine::DumpScenes(engine);
    for (const nlohmann::json& object : dump.at("objects")) {
        const std::string path = object.at("path").get<std::string>();
        if (object.at("scene").get<std::string>() == "World" && !LaidOutAnew(path)) objects[path].push_back(object);
    }
    return objects;
}

// Takes its objects by value, because the positions are erased after being compared with a
// tolerance of 0.001. What remains, paths included, must match exactly.
void ExpectSameObject(nlohmann::json was, nlohmann::json now, const std::string& path) {
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(was.at("position")[i].get<double>(), now.at("position")[i].get<double>(), 1e-3) << path;
    was.erase("position");
    now.erase("position");
    EXPECT_EQ(was, now) << path;
}

// Puts the world into states that a reload could lose or double: stored crafts, a seated character
// with a toy in hand, a carried ball and a bear in the water. It then compares dumps from before
// and after the video.
TEST_F(StoryVideoPlayerTest, TheWorldComesBackAsItWasWithEveryCraftListedOnce) {
    // Crafts of an earlier run: a plant, and a balloon built in its workshop.
    RegisterWorkshop(StorystarterName::Balloon);
    BootAndLoadWorld();
    auto plant = std::make_shared<CraftInfo>();
    plant->partsSprites = {"PlantPotClay", "PlantBodyTall"};
    Store().AddTool(plant, ToolName::Plant, false);
    ASSERT_TRUE(Starter(StorystarterName::Balloon).LoadScene(nullptr));
    StepUntilScenesSettled();
    // Two parts are stored here, which is the count expected of the balloon after the video.
    Store().ChangeBallon(Record({"BalloonBaseRed", "DecoStar"}, {{0, 0}, {0.2f, 0.5f}}));
    Starter(StorystarterName::Balloon).UnloadScene(true);
    StepUntilScenesSettled();
    // The reboot makes both crafts come out of the save, so the video's reload is a further load
    // of them and a doubled entry would show.
    PauseAndRebootWorld();
    RegisterStoryWorkshop("Birdhouse");
    // Nerith seated in her house, holding her toy.
    OpenHouse(Part::NerithHouse);
    LookAt(Part::NerithHouse);
    Tuftkin& nerith = Get<Tuftkin>("TuftkinNerith");
    DragTo(nerith, Part::NerithHouse, Get<TuftkinHotSpot>("NerithChair").transform().position().XY());
    DragTo(Get<MovableObject>("NerithToy"), Part::NerithHouse, nerith.bodyCollider->transform().position().XY());
    // These assertions guard the setup: had a drag missed, both dumps could still agree and the
    // test would pass without covering the held toy.
    ASSERT_EQ(nerith.characterInteraction, Tuftkin::Pose::sit);
    ASSERT_EQ(nerith.currentObjectBeingHeld.Get(), &Get<MovableObject>("NerithToy"));
    // The ball carried in the basket, and the bear taken from the stage to the lake, the camera
    // scrolling along at the screen's edge.
    LookAt(Part::Stage);
    DragTo(Get<MovableObject>("StageBall"), Part::Stage, Get<BasketPlace>("Place1").transform().position().XY());
    ASSERT_TRUE(Get<MovableObject>("StageBall").IsBeingCarried());
    DragTo(Get<MovableObject>("StageBear"), Part::Lake, {Part(Part::Lake).position().x - 1, -3.4f});
    StepSeconds(2);
    ASSERT_TRUE(Get<MovableObject>("StageBear").IsObjectInWater());
    ASSERT_TRUE(Starter(StorystarterName::Birdhouse).LoadScene(nullptr));
    StepUntilScenesSettled();
    StepSeconds(1);
    // Taken with the workshop already open over the world, the same situation as after the video,
    // so pausing makes no difference between the dumps.
    const auto before = WorldObjects(engine());
    const engine::Vector3 camera = engine::Camera::main()->transform().position();

    Player().PlayVideo(true);
    // Waiting in two stages gives the clip and the reload a time limit of their own.
    ASSERT_TRUE(StepUntil(State::ReloadingWorld));
    ASSERT_TRUE(StepUntil(State::Idle));
    // Until the sounds of the world's assembly are over and their sources back in the pool.
    StepSeconds(2);

    const auto after = WorldObjects(engine());
    // Keeps the comparison from passing on an almost empty dump.
    ASSERT_GT(before.size(), 100u);
    // Equal counts, together with each old path being found again below, mean that no path was
    // added either.
    EXPECT_EQ(after.size(), before.size());
    for (const auto& [path, objects] : before) {
        const auto found = after.find(path);
        if (found == after.end()) {
            // Reports a missing path and goes on, so one run lists them all.
            ADD_FAILURE() << path << " is gone";
            continue;
        }
        // Fatal, because the loop below indexes both lists with the same counter.
        ASSERT_EQ(found->second.size(), objects.size()) << path;
        for (std::size_t i = 0; i < objects.size(); ++i) ExpectSameObject(objects[i], found->second[i], path);
    }
    EXPECT_NEAR(engine::Camera::main()->transform().position().x, camera.x, 1e-3f);
    EXPECT_EQ(Store().allToolCraftsInfo(ToolName::Plant).size(), 1u);
    EXPECT_EQ(Store().allCraftedTools(ToolName::Plant).size(), 1u);
    EXPECT_EQ(Store().GetStoryStarter(StorystarterName::Balloon)->partsSprites->size(), 2u);
    // Both sides are looked up again, since the objects from before the reload are gone.
    EXPECT_EQ(Get<Tuftkin>("TuftkinNerith").currentObjectBeingHeld.Get(), &Get<MovableObject>("NerithToy"));
    for (const engine::Log::Line& line : engine::Log::Lines())
        EXPECT_NE(line.level, engine::Log::Level::Error) << line.text;
}

struct RatioCase {
    const char* name;
    int width, height;
    Ratio ratio;
};

const RatioCase kRatios[] = {
    {"Ratio178", 1920, 1080, Ratio::SixteenByNine}, {"Ratio170", 1836, 1080, Ratio::SixteenByNine},
    {"Ratio165", 1782, 1080, Ratio::SixteenByTen},  {"Ratio160", 1728, 1080, Ratio::SixteenByTen},
    {"Ratio159", 1717, 1080, Ratio::FourByThree},   {"Ratio133", 1440, 1080, Ratio::FourByThree},
};

class StoryVideoRatioTest : public StoryVideoPlayerTest, public ::testing::WithParamInterface<RatioCase> {};

TEST_P(StoryVideoRatioTest, TheScreenOfTheGamesRatioShowsTheClipStartedWithTheWorldOrAlone) {
    const RatioCase& c = GetParam();
    // Set before a scene is loaded, so the player finds this size when it starts.
    engine().screen() = {c.width, c.height};
    const char* screens[] = {"ScreenFourByThree", "ScreenSixteenByNine", "ScreenSixteenByTen"};
    // Indexes by the enum's value, so the array has to keep the order of ScreenRatio.
    const char* shown = screens[static_cast<int>(c.ratio)];
    for (bool withWorld : {false, true}) {
        SCOPED_TRACE(withWorld ? "over the world" : "alone");
        if (withWorld) OpenWorkshopOverTheWorld();
        else LoadWorkshopAlone();
        EXPECT_NEAR(Player().screenSizeRatio(), static_cast<float>(c.width) / c.height, 1e-4f);
        EXPECT_EQ(Player().cameraScreenRatio(), c.ratio);
        EXPECT_EQ(Player().videoScreen(), &Image(shown));
        Player().PlayVideo(false);
        ASSERT_TRUE(StepUntil(State::Playing));
        StepSeconds(1.1);
        for (const char* screen : screens) EXPECT_EQ(Alpha(screen), screen == shown ? 1 : 0) << screen;
        EXPECT_EQ(Image(shown).sprite->texture, Player().renderTexture(c.ratio));
        // The round alone comes first and has to be stopped before the next one loads. Without a
        // world there is nothing to reload, so StopVideo reaches Idle within the call.
        if (withWorld) continue;
        Player().StopVideo(false);
        EXPECT_EQ(Player().state(), State::Idle);
    }
}

// The names become part of the test names, where letters, digits and underscores are allowed,
// hence "Ratio178" without a point.
INSTANTIATE_TEST_SUITE_P(Screens, StoryVideoRatioTest, ::testing::ValuesIn(kRatios),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoryVideoPlayerTest, StartedAloneItPlaysInPlaceWithItsOwnCameraAndStoresNothing) {
    LoadWorkshopAlone();
    // With no world there is no other camera, so the helping camera is on before the video starts.
    EXPECT_TRUE(IsActive("HelpingCamera"));
    Player().PlayVideo(true);
    EXPECT_EQ(Player().state(), State::Playing) << "nothing to unload";
    ASSERT_TRUE(StepUntil(State::Idle, 5));
    EXPECT_THAT(Controller().calls, IsEmpty()) << "no world, no reload, so the first visit is not stored";
    EXPECT_FALSE(IsLoaded("World"));
    // The player is idle before the overlay has faded; twelve frames, 0.4 seconds at 30 a second,
    // let the background reach zero.
    Step(12);
    EXPECT_EQ(Alpha("Background"), 0);
}

// A clip that cannot play is found out before anything unloads.
struct BadClipCase {
    const char* name;
    bool isFirstVisit;
    // Writes the clip's file; none: there is none.
    void (*write)(const std::filesystem::path& file);
};

void NoFile(const std::filesystem::path&) {}
void NotAVideo(const std::filesystem::path& file) { std::ofstream(file) << "a birdhouse, not a video"; }
// The first 2000 bytes make a file that begins like a real clip but breaks off too early to play,
// unlike the longer cut in the last test, which does start.
void OnlyItsStart(const std::filesystem::path& file) {
    const std::filesystem::path clip = std::filesystem::path(TUFTKINS_ASSET_DIR) / "videos" / "Birdhouse.mp4";
    std::ifstream in(clip, std::ios::binary);
    std::string bytes(2000, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // player opens it.
    std::ofstream(file, std::ios::binary) << bytes;
}

// Pairs each kind of failure with a first visit and a replay, because the two go on differently.
const BadClipCase kBadClips[] = {
    {"MissingFirstVisit", true, NoFile},       {"MissingReplay", false, NoFile},
    {"NotAVideoFirstVisit", true, NotAVideo},  {"NotAVideoReplay", false, NotAVideo},
    {"CutShortFirstVisit", true, OnlyItsStart}, {"CutShortReplay", false, OnlyItsStart},
};

class StoryVideoBadClipTest : public StoryVideoPlayerTest, public ::testing::WithParamInterface<BadClipCase> {};

TEST_P(StoryVideoBadClipTest, IsNamedInAWarningNothingUnloadsAndAFirstVisitGoesOnToMaking) {
    const BadClipCase& c = GetParam();
    OpenWorkshopOverTheWorld();
    const auto file = dataFolder() / "Birdhouse.mp4";
    c.write(file);
    // Swaps the clip on the loaded component, so the bad file lies in the test's data folder and
    // the real asset stays untouched.
    Player().GetComponent<engine::VideoPlayer>()->clip = std::make_shared<engine::VideoClip>(engine::VideoClip{"Birdhouse", file});
    Controller().isVideoActive = true;
    // Emptied so that the warning found below must come from this play.
    engine::Log::Clear();

    Player().PlayVideo(c.isFirstVisit);
    EXPECT_EQ(Player().state(), State::Idle);
    EXPECT_TRUE(engine::Log::Contains("The story video \"Birdhouse\" cannot play"));
    EXPECT_FALSE(Controller().isVideoActive);
    // FindStorystarter is absent because the world never left, and SaveVideoStatus because nothing
    // was seen.
    if (c.isFirstVisit) EXPECT_THAT(Controller().callNames(), ElementsAre("StorystarterButtonPressed"));
    else EXPECT_THAT(Controller().calls, IsEmpty());
    EXPECT_TRUE(Controller().isShowingFirstTime);
    // Gives an unload started by mistake the time to show before the scenes are checked.
    StepUntilScenesSettled();
    EXPECT_TRUE(IsLoaded("World"));
    EXPECT_TRUE(engine::Camera::main()->object().activeInHierarchy());
    EXPECT_FALSE(IsActive("Curtain"));
    EXPECT_TRUE(IsLoaded("Birdhouse"));
}

INSTANTIATE_TEST_SUITE_P(Clips, StoryVideoBadClipTest, ::testing::ValuesIn(kBadClips),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoryVideoPlayerTest, AClipThatStopsGivingPicturesEndsAfterASecondAndTheWorldComesBack) {
    OpenWorkshopOverTheWorld();
    const std::filesystem::path clip = std::filesystem::path(TUFTKINS_ASSET_DIR) / "videos" / "Birdhouse.mp4";
    const auto file = dataFolder() / "Birdhouse.mp4";
    {
        std::ifstream in(clip, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Multiplies before dividing, as 2 / 5 alone would be 0 in whole numbers: 1,000,000 bytes
        // keep 400,000. That is enough for the clip to open and reach Playing.
        std::ofstream(file, std::ios::binary) << bytes.substr(0, bytes.size() * 2 / 5);
    }
    Player().GetComponent<engine::VideoPlayer>()->clip = std::make_shared<engine::VideoClip>(engine::VideoClip{"Birdhouse", file});
    engine::Log::Clear();
    PlayFirstVisit();
    // Four seconds have to cover the pictures that are left and the one second without any.
    ASSERT_TRUE(StepUntil(State::ReloadingWorld, 4));
    EXPECT_TRUE(engine::Log::Contains("The story video \"Birdhouse\" gave no picture for a second"));
    ASSERT_TRUE(StepUntil(State::Idle));
    // The world did unload this time, so the starter is searched again, unlike with a clip refused
    // at the start.
    EXPECT_THAT(Controller().callNames(), ElementsAre("FindStorystarter", "StorystarterButtonPressed"))
        << "on to making, but not counted as seen";
    EXPECT_TRUE(Controller().isShowingFirstTime);
    EXPECT_TRUE(IsLoaded("World"));
}

}  // namespace
