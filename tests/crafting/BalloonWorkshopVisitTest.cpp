/*
 * Plays a whole visit to the balloon workshop: a key dropped on its place opens it, it saves a new
 * balloon and closes, and the world shows that balloon at home. The same check runs again after a
 * reboot, so it must leave the balloon as it found it. The workshop's scene and its callback are
 * set before the world boots.
 */
#include <gmock/gmock.h>

#include "core/world/DraggablesManager.h"
#include "crafting/storystarters/BalloonStart.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/crafting/StorystarterWorldFixture.h"

namespace {

using ::testing::ElementsAre;
using StorystarterName = WorldManager::StorystarterName;

class BalloonWorkshopVisitTest : public test::StorystarterWorldFixture {
protected:
    void ExpectBalloonShownAtHome() {
        auto& balloon = StarterAs<BalloonStart>(StorystarterName::Balloon);
        MovableObject& prop = *balloon.scriptMovableObject;
        std::vector<std::string> decorations;
        for (const auto& part : balloon.decorations().parts())
            if (part->object().activeInHierarchy() && part->enabled()) decorations.push_back(part->sprite->name);
        // The order counts too: the decorations must appear in the order of the record.
        EXPECT_THAT(decorations, ElementsAre("DecoStar", "DecoHeart"));
        EXPECT_EQ(balloon.decoParentObject->GetComponent<engine::SpriteRenderer>()->sprite->name, "BalloonBaseYellow");
        EXPECT_EQ(prop.transform().parent(), &Registry(WorldManager::Locations::Picnic).transform());
        // The limit is on the squared distance, so 1e-8 allows an offset of 0.0001 units.
        const engine::Vector3 away = prop.transform().localPosition() - balloon.startingPosition;
        EXPECT_LT(away.x * away.x + away.y * away.y, 1e-8f) << "saved and read back to the float";

        // Touchable: a finger on it lifts it, and it is put down again where it was.
        LookAt(WorldManager::SceneNames::Picnic);
        const engine::Vector3 at = prop.transform().position();
        Finger(engine::FingerEvent::Kind::Down, {at.x, at.y});
        EXPECT_TRUE(prop.IsTouched());
        EXPECT_EQ(prop.transform().parent(), nullptr);
        // Let go at the very point where it was picked up, which keeps the position valid for the
        // second call of this check.
        LetGo({at.x, at.y});
        EXPECT_FALSE(prop.IsTouched());
    }
};

TEST_F(BalloonWorkshopVisitTest, TheBalloonKeyOpensTheWorkshopWhichBuildsAndClosesAndTheBalloonShowsItAtHome) {
    RegisterWorkshop(StorystarterName::Balloon);
    test::WorkshopStandIn::atFirstFrame = [this] {
        // The first name is the balloon's base, the others its decorations, each with the position
        // of the same index: DecoStar goes to (-0.2, 0.4).
        Store().ChangeBallon(
            Record({"BalloonBaseYellow", "DecoStar", "DecoHeart"}, {{0, 0}, {-0.2f, 0.4f}, {0.3f, 0.1f}}));
        Starter(StorystarterName::Balloon).UnloadScene(true);
    };
    BootAndLoadWorld();
    StorystarterKey& key = Key(StorystarterName::Balloon);
    DropKeyOn(key, StorystarterName::Balloon);
    StepUntilScenesSettled();
    // The first wait brings the workshop in, this frame lets its callback run and ask for the
    // unloading, and the second wait completes that.
    Step();
    StepUntilScenesSettled();
    EXPECT_FALSE(IsLoaded("Balloon")) << "the workshop has closed";
    EXPECT_TRUE(IsHome(key));
    EXPECT_FALSE(key.isGamePaused);
    ExpectBalloonShownAtHome();

    PauseAndRebootWorld();
    // The reboot replaces the world's objects, so the check looks the balloon up afresh; `key`
    // belongs to the world before it.
    ExpectBalloonShownAtHome();
}

}  // namespace
