/*
 * Checks the lending and returning of ready-made copies. A pool counts a copy as free while it is
 * inactive: GetPooledObject hands out a free one without activating it, and the caller takes it
 * into use by switching it on. ReturnToPool switches it off again after a delay and puts it back
 * under its pool's holder. Once no copy is free, a pool either refuses or makes one more,
 * depending on its setting.
 */
#include <gmock/gmock.h>

#include "core/save/ObjectPooler.h"
#include "tests/support/EngineFixture.h"

namespace {

class ObjectPoolerTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The template has to be known before the scene loads, because the pools build their
        // copies from it. Both pools use the same one and differ only in whether they may grow.
        engine().scenes().RegisterTemplateText("Splash", R"({"objects": [{"name": "Splash", "position": [1, 2, 0],
            "children": [{"name": "Drop"}]}]})");
        LoadSceneText("Pools", R"({"objects": [{"name": "Pooler", "components": [{"type": "ObjectPooler", "objects": [
            {"thisObject": {"template": "Splash"}, "name": "Fixed", "pooledAmount": 3, "isAlowedToGrow": false},
            {"thisObject": {"template": "Splash"}, "name": "Growing", "pooledAmount": 3, "isAlowedToGrow": true}
        ]}]}]})");
        pooler = ObjectPooler::Instance();
        ASSERT_NE(pooler, nullptr);
    }

    // Takes a copy and puts it to use, as callers do.
    engine::Object* TakeAndUse(const std::string& pool) {
        engine::Object* copy = pooler->GetPooledObject(pool);
        // Without this the copy would still count as free, and the next request would return it
        // again.
        if (copy) copy->SetActive(true);
        return copy;
    }

    ObjectPooler* pooler = nullptr;
};

TEST_F(ObjectPoolerTest, BuildsOneHolderPerPoolWithInactiveCopiesPlacedByTheTemplate) {
    engine::Transform& root = pooler->transform();
    ASSERT_EQ(root.childCount(), 2);
    EXPECT_EQ(root.GetChild(0)->object().name(), "Fixed");
    EXPECT_EQ(root.GetChild(1)->object().name(), "Growing");
    engine::Transform& holder = *root.GetChild(0);
    ASSERT_EQ(holder.childCount(), 3);
    for (engine::Transform* copy : holder.children()) {
        EXPECT_EQ(copy->object().name(), "Splash");
        EXPECT_FALSE(copy->object().activeSelf());
        // New copies keep the template's position relative to their holder.
        EXPECT_EQ(copy->localPosition(), engine::Vector3(1, 2, 0));
    }
}

TEST_F(ObjectPoolerTest, FullPoolThatMayNotGrowRefusesUntilACopyHasComeBack) {
    engine::Object* first = TakeAndUse("Fixed");
    ASSERT_NE(TakeAndUse("Fixed"), nullptr);
    ASSERT_NE(TakeAndUse("Fixed"), nullptr);
    EXPECT_FALSE(first->transform().parent() == nullptr);

    EXPECT_EQ(pooler->GetPooledObject("Fixed"), nullptr);
    EXPECT_EQ(engine::Log::Count("Object cant grow, and not available in pool Fixed"), 1);

    // Taken out of its holder and moved away, so that the checks below show that the return undoes
    // both.
    first->transform().SetParent(nullptr);
    first->transform().SetPosition({9, 9, 0});
    pooler->ReturnToPool(first, 0.5f);
    // The delay is 0.5 seconds: the copy is still missing at 0.4 and back at 0.6.
    StepSeconds(0.4);
    EXPECT_EQ(pooler->GetPooledObject("Fixed"), nullptr) << "still away during its delay";
    StepSeconds(0.2);
    EXPECT_EQ(pooler->GetPooledObject("Fixed"), first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(first->transform().parent(), pooler->transform().GetChild(0));
    // A returned copy goes to the holder's origin, not to the template's (1, 2, 0), so callers
    // have to place each copy they take.
    EXPECT_EQ(first->transform().localPosition(), engine::Vector3(0, 0, 0));
}

TEST_F(ObjectPoolerTest, PoolThatMayGrowMakesAnInactiveCopyAndKeepsIt) {
    for (int i = 0; i < 3; ++i) TakeAndUse("Growing");
    // Three copies are in use, so this request has to make a fourth.
    engine::Object* fourth = pooler->GetPooledObject("Growing");
    ASSERT_NE(fourth, nullptr);
    EXPECT_FALSE(fourth->activeSelf()) << "handed out inactive like every other copy";
    EXPECT_EQ(pooler->transform().GetChild(1)->childCount(), 4);
    // The fourth was not activated and is therefore the only free copy.
    EXPECT_EQ(pooler->GetPooledObject("Growing"), fourth) << "kept for later requests";
}

TEST_F(ObjectPoolerTest, CopyTakenButNeverActivatedIsHandedOutAgain) {
    engine::Object* copy = pooler->GetPooledObject("Fixed");
    EXPECT_EQ(pooler->GetPooledObject("Fixed"), copy);
}

TEST_F(ObjectPoolerTest, ReturnWithZeroDelayWaitsForTheNextFrame) {
    engine::Object* copy = TakeAndUse("Fixed");
    // Even a delay of 0 leaves the copy active for the rest of this frame.
    pooler->ReturnToPool(copy, 0);
    EXPECT_TRUE(copy->activeSelf());
    Step();
    EXPECT_FALSE(copy->activeSelf());
}

TEST_F(ObjectPoolerTest, LateReturnNeverDeactivatesACopyHandedOutSince) {
    engine::Object* copy = TakeAndUse("Fixed");
    // Two returns of one copy are pending. The second takes effect on the next frame and the copy
    // is lent out again, while the first would still fall due after two seconds.
    pooler->ReturnToPool(copy, 2);
    pooler->ReturnToPool(copy, 0);
    Step();
    ASSERT_FALSE(copy->activeSelf());
    ASSERT_EQ(TakeAndUse("Fixed"), copy);
    // Goes past the moment of the first return, which must no longer apply to the new use.
    StepSeconds(2.5);
    EXPECT_TRUE(copy->activeSelf());
}

TEST_F(ObjectPoolerTest, UnknownNamesAndStrangersAreLoggedAndGiveNothing) {
    EXPECT_EQ(pooler->GetPooledObject("Nope"), nullptr);
    EXPECT_TRUE(engine::Log::Contains("Pooled object name not found Nope"));
    engine::Object* stranger = engine().CreateObject("Stranger");
    pooler->ReturnToPool(stranger, 0);
    EXPECT_TRUE(engine::Log::Contains("Object to deactivate cant be found in pool"));
    // A return takes effect a frame later, so only after this step does an active stranger show
    // that nothing was scheduled for it.
    Step();
    EXPECT_TRUE(stranger->activeSelf());
}

}  // namespace
