/*
 * Checks the craft store's lists of picked fruit, hybrid seeds and vegetables: numbering, eviction
 * past ten, what is saved and what comes back. The helpers follow one path: the store takes a copy
 * from a pool, Lay puts it into the garden, and a Take call lists it with the store. Flush pauses
 * the game so that the counts reach the disk, and KillAndReload then shows what a new run makes of
 * them. The lists run from oldest to newest, and an item's number is its index there.
 */
#include <gmock/gmock.h>

#include "core/objects/Basket.h"
#include "core/objects/BasketPlace.h"
#include "core/world/DraggablesManager.h"
#include "objects/garden/Vegetable.h"
#include "platform/input/FingerEvent.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "tests/crafting/CraftStoreFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using FruitType = FruitTree::Type;
using engine::SaveSettings;

class ProduceStoreTest : public test::CraftStoreFixture {
protected:
    // Out of its pool and lying in the garden at x, as after its first touch.
    template <class T>
    T& Lay(T* grown, float x) {
        // An empty pool ends the test here; the tests about empty pools ask the store directly.
        if (!grown) throw std::runtime_error("the pool gave nothing");
        grown->object().SetActive(true);
        DraggablesManager* garden = Registry("GardenRegistry").object().GetComponent<DraggablesManager>();
        garden->BringObjectIn(*grown);
        grown->SetDraggablesManager(garden);
        // Set after the fruit has joined the garden, because the position is local and is compared
        // as such after a reload.
        grown->transform().SetLocalPosition({x, 0, 0});
        return *grown;
    }
    // The cast holds because the "RedFruit" pool is built from TestFruit components. The eviction,
    // if one is due, happens inside TakeFruit, when the new fruit is already out of its pool.
    test::TestFruit& PickFruit(float x) {
        auto& fruit = static_cast<test::TestFruit&>(Lay(Store().AddFruitToCrafts(FruitType::RedFruit), x));
        Store().TakeFruit(fruit);
        return fruit;
    }
    HybridSeed& TakeSeedOut(float x) {
        HybridSeed& seed = Lay(Store().AddSeedToCrafts(), x);
        // As the machine hands it over: still in the machine while the store takes it.
        seed.isSeedInMachine = true;
        Store().TakeSeed(seed);
        // A seed still marked as in the machine refuses to leave the world, so leaving the flag
        // set would keep it from being evicted later.
        seed.isSeedInMachine = false;
        return seed;
    }
    // Finger events are in screen coordinates, hence the way through the camera. The event is only
    // queued, so a step has to follow, and with no lifting event the object stays touched.
    void PressWithAFinger(const engine::Transform& object) {
        const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(object.position());
        engine::QueueFingerEvent(engine(), {engine::FingerEvent::Kind::Down, 1, {screen.x, screen.y}});
        Step();
    }
    // Leaves the game paused.
    void Flush() { WorldManager::Instance()->SetGamePaused(true); }

    std::vector<const Fruit*> RedFruit() {
        std::vector<const Fruit*> listed;
        for (const auto& fruit : Store().fruits(FruitType::RedFruit)) listed.push_back(fruit.Get());
        return listed;
    }
    // -1 stands for a missing key or file, so it cannot be mistaken for a saved 0.
    int CountOnDisk(const std::string& file, const std::string& key) {
        return OnDisk().Read(key, file, -1, SaveSettings::Device());
    }
};

TEST_F(ProduceStoreTest, PickedFruitIsCountedNumberedAndBackInItsPlaceAtTheNextStart) {
    LoadWorld();
    for (float x : {1.0f, 2.0f, 3.0f}) PickFruit(x);
    Step();
    Flush();
    EXPECT_EQ(CountOnDisk("RedFruit", "RedFruitCount"), 3);
    EXPECT_THAT(KeysOnDisk("RedFruit"), ElementsAre("RedFruitCount")) << "the count is all the store saves";

    // Cleared so that only the loads of the new run are counted.
    test::Probe::Journal().clear();
    KillAndReload();
    ASSERT_EQ(RedFruit().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(RedFruit()[i]->fruitID, static_cast<int>(i));
        EXPECT_TRUE(RedFruit()[i]->isFruitPicked);
        EXPECT_FLOAT_EQ(RedFruit()[i]->transform().localPosition().x, 1.0f + static_cast<float>(i));
    }
    // Six entries for three fruit, so loading is journalled more than once per fruit. The space
    // before "active" keeps entries ending in "inactive" out of the count.
    EXPECT_EQ(test::JournalWith("LoadSavedState active").size(), 6u) << "switched on before the store's read";
    EXPECT_TRUE(Store().fruits(FruitType::YellowFruit).empty());
}

TEST_F(ProduceStoreTest, TheEleventhFruitEvictsTheOldestThatNoCharacterAndNoFingerHolds) {
    engine::Log::SetEditor(true);
    LoadWorld();
    std::vector<test::TestFruit*> picked;
    // The fruit lie at -8, -6.4 and so on up to 6.4. Steps of 1.6 leave gaps between colliders 1
    // wide, so the press below touches picked[1] alone.
    for (int i = 0; i < 10; ++i) picked.push_back(&PickFruit(-8.0f + 1.6f * static_cast<float>(i)));
    picked[0]->SetHeld(true);
    PressWithAFinger(picked[1]->transform());
    ASSERT_TRUE(picked[1]->IsTouched());

    test::TestFruit& eleventh = PickFruit(8.5f);
    engine::Log::SetEditor(false);
    EXPECT_EQ(engine::Log::Count("REMOVING FRUIT WITH INDEX 2"), 1);
    EXPECT_TRUE(picked[2]->isFruitRemoved);
    // Index 0 is held and index 1 is touched, so index 2 is the oldest that can go. The other nine
    // close up and the new fruit comes last, which makes its number 9.
    std::vector<const Fruit*> expected{picked[0], picked[1]};
    for (int i = 3; i < 10; ++i) expected.push_back(picked[static_cast<std::size_t>(i)]);
    expected.push_back(&eleventh);
    EXPECT_THAT(RedFruit(), ElementsAreArray(expected));
    EXPECT_EQ(eleventh.fruitID, 9);
    // The fruit is marked as removed at once, but its return to the pool is checked only after a
    // step.
    Step();
    EXPECT_FALSE(picked[2]->object().activeSelf()) << "back in its pool";
    Flush();
    EXPECT_EQ(CountOnDisk("RedFruit", "RedFruitCount"), 10);
}

TEST_F(ProduceStoreTest, AnEvictedFruitLeavesTheBasketThatCarriesIt) {
    LoadWorld();
    test::TestFruit& carried = PickFruit(-8);
    // The basket has a single place, so it is empty again only if the eviction really takes the
    // fruit off its carrier.
    carried.parentBasket = &Get<Basket>("GardenBasket");
    ASSERT_TRUE(carried.PlacedOnCarrier());
    // Ten more make eleven, and the carried fruit is the oldest.
    for (int i = 1; i < 11; ++i) PickFruit(-8.0f + 1.6f * static_cast<float>(i));
    EXPECT_TRUE(carried.isFruitRemoved);
    EXPECT_FALSE(carried.IsBeingCarried());
    EXPECT_TRUE(Get<BasketPlace>("GardenBasketPlace").isEmpty());
    EXPECT_EQ(RedFruit().size(), 10u);
}

// Being over the limit is accepted when there is nothing to evict: the list grows to eleven, and
// that count is saved as it is.
TEST_F(ProduceStoreTest, WhenEveryOtherFruitIsHeldTheEleventhStaysListedWithAnError) {
    LoadWorld();
    for (int i = 0; i < 10; ++i) PickFruit(-8.0f + 1.6f * static_cast<float>(i)).SetHeld(true);
    PickFruit(8.5f);
    EXPECT_EQ(engine::Log::Count("THIS SHOULD NOT HAPPEN, there should always be free fruit to remove"), 1);
    EXPECT_EQ(RedFruit().size(), 11u) << "the one just taken is never evicted";
    Flush();
    EXPECT_EQ(CountOnDisk("RedFruit", "RedFruitCount"), 11);
}

TEST_F(ProduceStoreTest, TakingASeedWithTenListedEvictsTheOldestAndSavesTheMachineEmpty) {
    LoadWorld();
    std::vector<HybridSeed*> seeds;
    for (int i = 0; i < 10; ++i) seeds.push_back(&TakeSeedOut(-8.0f + 1.6f * static_cast<float>(i)));
    Store().MakeSeed(Seed::Type::YellowGreen);
    HybridSeed& taken = TakeSeedOut(8.5f);
    // Put back into the machine only to see the removal refused; the flag is cleared again before
    // the lists and the save are checked.
    taken.isSeedInMachine = true;
    EXPECT_FALSE(taken.TryRemovingFromWorld()) << "a seed in the machine stays";
    taken.isSeedInMachine = false;

    EXPECT_FALSE(Store().isSeedCrafted());
    EXPECT_TRUE(seeds[0]->isSeedRemoved);
    ASSERT_EQ(Store().hybridSeeds().size(), 10u);
    EXPECT_EQ(Store().hybridSeeds().front().Get(), seeds[1]);
    EXPECT_EQ(Store().hybridSeeds().back().Get(), &taken);
    EXPECT_EQ(taken.seedID, 9);
    Flush();
    EXPECT_EQ(CountOnDisk("SeedMachineStorystarter", "SeedMachineseedCount"), 10);
    // The default is true, so this passes only if the key exists and holds false.
    EXPECT_FALSE(OnDisk().Read("SeedMachineseedTypeisSeedCrafted", "SeedMachineStorystarter", true, SaveSettings::Device()));

    test::Probe::Journal().clear();
    KillAndReload();
    ASSERT_EQ(Store().hybridSeeds().size(), 10u);
    EXPECT_FALSE(Store().hybridSeeds().front()->isSeedInMachine);
    // seeds[0] was evicted, so the first seed loaded is the one laid at -8 + 1.6 = -6.4.
    EXPECT_FLOAT_EQ(Store().hybridSeeds().front()->transform().localPosition().x, -8.0f + 1.6f);
    // Unlike the fruit, each seed is still inactive at its one journalled load.
    EXPECT_EQ(test::JournalWith("LoadSavedState inactive").size(), 10u) << "switched on after the store's read";
}

TEST_F(ProduceStoreTest, AVegetableEatenLeavesTheOthersRenumberedAndItsKeysGone) {
    LoadWorld();
    std::vector<Vegetable*> carrots;
    for (float x : {1.0f, 2.0f, 3.0f}) {
        Vegetable& carrot = Lay(Store().GetVegetable(Seed::Type::Carrot), x);
        Store().TakeVegetable(carrot);
        carrots.push_back(&carrot);
    }
    Step();
    Flush();
    // Removing number 0 moves the other two down, from 1 and 2 to 0 and 1. Their saved positions
    // have to move with them, or the reload would find the wrong x under a number.
    ASSERT_TRUE(carrots[0]->TryRemovingFromWorld());
    EXPECT_EQ(carrots[2]->vegeID, 1);
    Flush();
    EXPECT_EQ(CountOnDisk("Carrot", "CarrotCount"), 2);
    std::vector<std::string> positions;
    // One position key per saved vegetable is enough to see which numbers are left on disk.
    for (const std::string& key : KeysOnDisk("PickedCarrot"))
        if (key.ends_with("_position")) positions.push_back(key);
    EXPECT_THAT(positions, ElementsAre("PickedCarrot0_position", "PickedCarrot1_position"));

    KillAndReload();
    ASSERT_EQ(Store().vegetables(Seed::Type::Carrot).size(), 2u);
    EXPECT_FLOAT_EQ(Store().vegetables(Seed::Type::Carrot)[0]->transform().localPosition().x, 2);
    EXPECT_FLOAT_EQ(Store().vegetables(Seed::Type::Carrot)[1]->transform().localPosition().x, 3);
}

// The pool holds 11 copies, so the twelfth request fails. A single error shows that the thirteenth
// is not tried, and the saved 13 survives the pause instead of shrinking to 11.
TEST_F(ProduceStoreTest, APoolThatRunsDryWhileLoadingEndsItsKindAndLeavesItsCountAlone) {
    Put("RedFruit", "RedFruitCount", 13);
    Put("Carrot", "CarrotCount", 2);
    KillAndReload();
    EXPECT_EQ(RedFruit().size(), 11u);
    EXPECT_EQ(engine::Log::Count("Failed to get new instance of Fruit"), 1);
    EXPECT_EQ(Store().vegetables(Seed::Type::Carrot).size(), 2u) << "the other kinds load";
    Flush();
    EXPECT_EQ(CountOnDisk("RedFruit", "RedFruitCount"), 13);
}

TEST_F(ProduceStoreTest, ProduceTheStoreDoesNotListIsAWarningAndChangesNothing) {
    LoadWorld();
    PickFruit(1);
    // Taken from the pool and laid out, but never passed to TakeFruit, so the store does not list
    // it.
    Fruit& hanging = Lay(Store().AddFruitToCrafts(FruitType::RedFruit), 2);
    Store().RemoveFruit(hanging);
    EXPECT_EQ(engine::Log::Count("The craft store does not list this fruit; nothing is removed"), 1);
    EXPECT_EQ(RedFruit().size(), 1u);
    EXPECT_TRUE(hanging.object().activeSelf());
}

TEST_F(ProduceStoreTest, EmptyPoolsGiveNothingWithTheirErrors) {
    // Must come before LoadWorld, which writes the amounts into the pooler's scene text.
    poolSizes["seed"] = 0;
    poolSizes["YellowFruit"] = 0;
    LoadWorld();
    EXPECT_EQ(Store().AddSeedToCrafts(), nullptr);
    EXPECT_EQ(Store().AddFruitToCrafts(FruitType::YellowFruit), nullptr);
    // Pools() has only Carrot and Salad among the vegetables.
    EXPECT_EQ(Store().GetVegetable(Seed::Type::GreenOrange), nullptr) << "a kind without a pool";
    for (const char* error : {"Failed to get new instance of Hybrid Seed", "Failed to get new instance of Fruit",
                              "Failed to get new instance of Vegetable"})
        EXPECT_EQ(engine::Log::Count(error), 1) << error;
}

}  // namespace
