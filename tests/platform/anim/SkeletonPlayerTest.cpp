/*
 * Plays named clips from skeletons registered as JSON text and checks the pictures, timing and
 * sorting that result. The text goes into the shared AnimationAssets first; a scene then loads a
 * SkeletonPlayer that refers to the skeleton by name. SetClip picks a clip and reports whether it
 * exists, and the player shows it through two sprite renderers, one for the pose and one for a
 * held item. Other tests read the parsed skeleton directly to check duplicate names, clip groups
 * and broken files.
 */
#include <gmock/gmock.h>

#include "platform/anim/AnimationAssets.h"
#include "platform/anim/SkeletonPlayer.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/support/EngineFixture.h"

namespace {

// Three clips with different durations and poses, so that a check can tell which one is playing;
// only "stand_front_cup" holds an item.
constexpr const char* kSkeleton = R"({"clips": [
  {"name": "stand_front", "duration": 1.0, "pose": "lumsa_stand_front"},
  {"name": "stand_front_cup", "duration": 0.5, "pose": "lumsa_stand_front_hold", "item": "cup", "itemOffset": [0.3, 0.1]},
  {"name": "sit_front", "duration": 2.0, "pose": "lumsa_sit_front"}]})";

class SkeletonPlayerTest : public test::EngineFixture {
protected:
    engine::SkeletonPlayer& LoadCharacter() {
        // Registered before the scene loads, because the player in it names this skeleton and its
        // starting clip.
        engine::AnimationAssets::Current().RegisterSkeletonText("Lumsa", kSkeleton);
        engine::Scene* scene = LoadSceneText("C", R"({"objects": [{"name": "Lumsa",
          "components": [{"type": "SortingGroup", "sortingLayerName": "Default", "sortingOrder": 4},
                         {"type": "SkeletonPlayer", "skeleton": "Lumsa", "sortingOrder": 7,
                          "startingClip": "stand_front"}]}]})");
        // The player's sorting order, 7, differs from the group's, 4, so the two cannot be
        // mistaken for each other.
        return *scene->FindObject("Lumsa")->GetComponent<engine::SkeletonPlayer>();
    }
    // A renderer without a sprite gives "(none)" instead of dereferencing null.
    static std::string SpriteName(const engine::SpriteRenderer* r) { return r->sprite ? r->sprite->name : "(none)"; }
};

TEST_F(SkeletonPlayerTest, StartingClipShowsItsPoseWithEmptyHands) {
    engine::SkeletonPlayer& player = LoadCharacter();
    EXPECT_EQ(player.clipName(), "stand_front");
    EXPECT_FLOAT_EQ(player.clipDuration(), 1.0f);
    EXPECT_EQ(SpriteName(player.poseRenderer()), "lumsa_stand_front");
    EXPECT_EQ(SpriteName(player.itemRenderer()), "(none)");
}

TEST_F(SkeletonPlayerTest, SettingAClipReplacesTheCurrentOneAndShowsItsHeldItem) {
    engine::SkeletonPlayer& player = LoadCharacter();
    // Lets the first clip run to 0.4 s, so the zero time checked below shows that the new clip
    // starts from its beginning.
    StepSeconds(0.4);
    EXPECT_TRUE(player.SetClip("stand_front_cup", true));
    EXPECT_EQ(player.clipName(), "stand_front_cup");
    EXPECT_FLOAT_EQ(player.clipDuration(), 0.5f);
    EXPECT_EQ(player.clipTime(), 0);
    EXPECT_EQ(SpriteName(player.poseRenderer()), "lumsa_stand_front_hold");
    EXPECT_EQ(SpriteName(player.itemRenderer()), "cup");
    // The two numbers of itemOffset become the item's local x and y; z stays 0.
    EXPECT_EQ(player.itemRenderer()->transform().localPosition(), (engine::Vector3{0.3f, 0.1f, 0}));
    // Going to a clip without an item must take the cup out of the hand again.
    player.SetClip("sit_front", true);
    EXPECT_EQ(SpriteName(player.itemRenderer()), "(none)");
}

TEST_F(SkeletonPlayerTest, MissingClipWarnsOnceAndKeepsTheCurrentClipAndPose) {
    engine::SkeletonPlayer& player = LoadCharacter();
    player.SetClip("sit_front", true);
    // Asks with loop false while the current clip loops; a refused request must change neither the
    // clip nor its loop flag.
    EXPECT_FALSE(player.SetClip("swim_back_guitar", false));
    EXPECT_TRUE(engine::Log::Contains("Skeleton Lumsa on Lumsa has no clip \"swim_back_guitar\""));
    EXPECT_EQ(player.clipName(), "sit_front");
    EXPECT_EQ(SpriteName(player.poseRenderer()), "lumsa_sit_front");
    EXPECT_TRUE(player.loop()) << "the loop flag of the clip kept";

    StepSeconds(0.5);
    // The second request for the same missing name is still refused but adds no line to the log.
    EXPECT_FALSE(player.SetClip("swim_back_guitar", true));
    EXPECT_FALSE(player.SetClip("lie_dragover", true));
    EXPECT_EQ(engine::Log::Count("has no clip \"swim_back_guitar\""), 1) << "asked again, not warned again";
    EXPECT_EQ(engine::Log::Count("has no clip \"lie_dragover\""), 1) << "another name warns once too";
    // Only the 0.5 s step has passed since "sit_front" began, so the refused requests did not
    // restart it.
    EXPECT_NEAR(player.clipTime(), 0.5f, 1e-3f) << "the kept clip plays on";
}

TEST_F(SkeletonPlayerTest, ClipsOfOneNameInTheFileShowTheFirst) {
    engine::AnimationAssets::Current().RegisterSkeletonText("Twice", R"({"clips": [
      {"name": "stand_front", "duration": 1.0, "pose": "first"},
      {"name": "stand_front", "duration": 2.0, "pose": "second"}]})");
    engine::SkeletonDataPtr skeleton = engine::AnimationAssets::Current().Skeleton("Twice");
    ASSERT_TRUE(skeleton);
    // Stops the test before the next line would dereference a missing clip.
    ASSERT_NE(skeleton->FindClip("stand_front"), nullptr);
    EXPECT_EQ(skeleton->FindClip("stand_front")->pose, "first");
    EXPECT_EQ(skeleton->FindClip("sit_front"), nullptr);
}

// A group is expanded into one clip per name, each with the group's pose, item, offset and
// duration. The clips of the plain list come before them, which decides who wins when a name
// appears in both.
TEST_F(SkeletonPlayerTest, AGroupIsItsClipsSharingPicturesAndDurationAfterTheSingleClips) {
    engine::AnimationAssets::Current().RegisterSkeletonText("Grouped", R"({
      "clips": [{"name": "sit_front", "duration": 2.0, "pose": "single"}],
      "clipGroups": [
        {"names": ["sit_front", "sit_front_cup", "sit_front_cup_drink"], "duration": 1.5, "pose": "lumsa_sit_front",
         "item": "cup", "itemOffset": [0.3, 0.1]},
        {"names": ["stand_front"], "duration": 1.0, "pose": "lumsa_stand_front"}]})");
    engine::SkeletonDataPtr skeleton = engine::AnimationAssets::Current().Skeleton("Grouped");
    ASSERT_TRUE(skeleton);
    // One single clip, three names in the first group and one in the second make 5; the repeated
    // "sit_front" is kept and counted.
    EXPECT_EQ(skeleton->clips.size(), 5u);
    // FindClip returns the first match, so the group's "sit_front" is hidden behind the single
    // one.
    EXPECT_EQ(skeleton->FindClip("sit_front")->pose, "single") << "a single clip comes first";
    for (const char* name : {"sit_front_cup", "sit_front_cup_drink"}) {
        const engine::SkeletonData::Clip* clip = skeleton->FindClip(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->name, name);
        EXPECT_EQ(clip->pose, "lumsa_sit_front");
        EXPECT_EQ(clip->item, "cup");
        EXPECT_FLOAT_EQ(clip->duration, 1.5f);
        EXPECT_FLOAT_EQ(clip->itemOffset.y, 0.1f);
    }
    // A group without an item gives its clips an empty item name, and none carries over from the
    // group before.
    EXPECT_EQ(skeleton->FindClip("stand_front")->item, "");

    engine::AnimationAssets::Current().RegisterSkeletonText("BadGroup", R"({"clipGroups": [
      {"names": ["a"], "duration": 0, "pose": "p"}]})");
    // One invalid clip makes the whole skeleton unavailable, not just that clip.
    EXPECT_FALSE(engine::AnimationAssets::Current().Skeleton("BadGroup"));
    EXPECT_TRUE(engine::Log::Contains("clip \"a\" needs a duration above 0"));
    // A file with neither clips nor groups gives no skeleton either.
    engine::AnimationAssets::Current().RegisterSkeletonText("NoClips", R"({"poses": []})");
    EXPECT_FALSE(engine::AnimationAssets::Current().Skeleton("NoClips"));
}

TEST_F(SkeletonPlayerTest, ABrokenSkeletonFileIsALoadErrorAndThePlayerStillComes) {
    // The clip has a name but no duration or pose, which makes the skeleton fail to load.
    engine::AnimationAssets::Current().RegisterSkeletonText("Broken", R"({"clips": [{"name": "stand_front"}]})");
    engine::Scene* scene = LoadSceneText("C", R"({"objects": [{"name": "Lumsa",
      "components": [{"type": "SkeletonPlayer", "skeleton": "Broken", "startingClip": "stand_front"}]}]})");
    EXPECT_TRUE(engine::Log::Contains("Load error"));
    engine::SkeletonPlayer* player = scene->FindObject("Lumsa")->GetComponent<engine::SkeletonPlayer>();
    // The component must exist without its skeleton, so that code asking for it does not meet
    // null; it just refuses clips and has an empty name.
    ASSERT_NE(player, nullptr);
    EXPECT_FALSE(player->SetClip("stand_front", true));
    EXPECT_EQ(player->clipName(), "");
}

TEST_F(SkeletonPlayerTest, FinishedOneShotKeepsItsNameAndLoopingClipNeverFinishes) {
    engine::SkeletonPlayer& player = LoadCharacter();
    player.SetClip("stand_front_cup", false);
    // 1 s on a clip of 0.5 s: the time stops at the duration instead of running on or wrapping.
    StepSeconds(1);
    EXPECT_TRUE(player.isComplete());
    EXPECT_EQ(player.clipName(), "stand_front_cup");
    EXPECT_FLOAT_EQ(player.clipTime(), 0.5f);
    player.SetClip("stand_front", true);
    // 2.5 s on a looping clip of 1 s is two full rounds and 0.5 s into the third.
    StepSeconds(2.5);
    EXPECT_FALSE(player.isComplete());
    // The time is a sum of frame steps, so it is compared with a small tolerance.
    EXPECT_NEAR(player.clipTime(), 0.5f, 1e-3f);
}

TEST_F(SkeletonPlayerTest, PartsDrawAtThePlayersSortingInsideTheObjectsGroup) {
    engine::SkeletonPlayer& player = LoadCharacter();
    player.sortingLayerName = "Foreground";
    player.sortingOrder = 12;
    // The sorting was changed on the running player; the step lets it reach the two renderers.
    Step();
    for (engine::SpriteRenderer* part : {player.poseRenderer(), player.itemRenderer()}) {
        EXPECT_EQ(part->sortingLayerName, "Foreground");
        // Both parts must find the same group as the player, or the character would not sort as
        // one unit against other objects.
        EXPECT_EQ(part->GetComponentInParent<engine::SortingGroup>(), player.GetComponent<engine::SortingGroup>());
    }
    EXPECT_EQ(player.poseRenderer()->sortingOrder, 12);
    // The item takes the player's order plus one: 12 gives 13.
    EXPECT_EQ(player.itemRenderer()->sortingOrder, 13) << "the held item draws over the pose";
}

}  // namespace
