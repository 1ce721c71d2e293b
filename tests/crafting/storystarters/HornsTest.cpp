/*
 * Drags horns from two shelf pictures onto a picture-shaped area and checks which drops stay, what
 * the area records and when its Next button shows. LoadHorns builds the scene as text and has to
 * run first in a test, because the helpers look objects up in that scene. The drops go through
 * real finger events at screen points worked out from world points. The results are then read back
 * from the area's pool of copies, its sprite and position lists and the count of placing sounds.
 * Most tests end with ExpectCountAndNext, which ties the area's own count and the Next button to
 * the flags on the copies.
 */
#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "crafting/storystarters/HornArea.h"
#include "crafting/storystarters/HornPart.h"
#include "platform/app/Engine.h"
#include "platform/log/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/crafting/storystarters/FreeStepFixture.h"

namespace {

using Kind = engine::FingerEvent::Kind;
using engine::Vector2;

// Gives the scene text of one shelf horn, with y fixed at -400 and x as its place along the shelf.
// The name and sprite go into the text unescaped, so they must not hold quotes or backslashes.
// std::to_string writes -700 as "-700.000000", which is still a valid number there.
std::string ShelfHorn(const std::string& name, float x, const std::string& sprite) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform", "anchoredPosition": [)" + std::to_string(x) +
           R"(, -400]}, {"type": "Image", "sprite": ")" + sprite + R"("}, {"type": "HornPart",
           "hornInWorld": "MicrophoneDummy/HornInWorld"}]})";
}

// Two shelf horns (red Trumpet, blue Funnel) and the microphone's horn area: the disc "Round",
// 2 units across round the world point (0, 1), clear in its corners. Horns are measured on the
// world microphone, a dummy at (1, 0) scaled twice.
class HornsTest : public test::FreeStepFixture {
protected:
    // The number of copies is the size of the pool, and so the most horns that can be placed at
    // once. Tests that need the pool to run out pass a small number.
    void LoadHorns(int copies = 10) {
        // The first argument holds the canvas objects, the second the world objects. The area is
        // 200 by 200 canvas units at (0, 100), which is the 2 by 2 world square round (0, 1), so
        // 100 canvas units make one world unit.
        LoadWorkshop(ShelfHorn("Trumpet", -700, "Red") + ", " + ShelfHorn("Funnel", -550, "Blue") + ", " + ClearButton() + R"(,
            {"name": "HornAreaImage", "components": [{"type": "RectTransform", "anchoredPosition": [0, 100], "sizeDelta": [200, 200]},
               {"type": "Image", "sprite": "Round"},
               {"type": "HornArea", "maxNumberOfHorns": )" + std::to_string(copies) + R"(, "hornTemplate": "MakingCanvas/Horns/HornTemplate"}]},
            {"name": "Horns", "components": [{"type": "RectTransform", "sizeDelta": [1920, 1080]}], "children": [
               {"name": "HornTemplate", "components": [{"type": "RectTransform"}, {"type": "Image"},
                  {"type": "HornPart", "hornInWorld": "MicrophoneDummy/HornInWorld"}]}]})",
                     R"({"name": "MicrophoneDummy", "position": [1, 0, 0], "scale": [2, 2, 1], "children": [{"name": "HornInWorld"}]})");
    }

    HornArea& area() { return Get<HornArea>("HornAreaImage"); }
    // Horns are numbered from 1 here, so horn(1) is horns[0]. The at() call throws for a number
    // outside the pool.
    HornPart& horn(int number) { return *area().horns.at(static_cast<std::size_t>(number - 1)); }
    void FromShelf(const std::string& shelfHorn, Vector2 world) { Drag(ScreenOf(shelfHorn), ScreenOfWorldPoint(world)); }
    static int PlacingSounds() { return Played("toolMicrophone_placeHorn"); }
    std::vector<std::string> RecordSprites() {
        std::vector<std::string> names;
        // A missing sprite is listed as "?", so it shows up as a wrong name in the comparison
        // instead of crashing the test.
        for (const engine::SpritePtr& sprite : area().GetHornSprites()) names.push_back(sprite ? sprite->name : "?");
        return names;
    }
    // Counts the flags on the copies themselves, as a second source to hold against the area's
    // numberOfHornsPlaced.
    int PlacedHorns() {
        int placed = 0;
        for (const auto& copy : area().horns) placed += copy->isPlaced ? 1 : 0;
        return placed;
    }
    // Next must show exactly when at least one horn is placed, so this check fits both an empty
    // and a filled area.
    void ExpectCountAndNext() {
        EXPECT_EQ(area().numberOfHornsPlaced(), PlacedHorns());
        EXPECT_EQ(ActiveObject("Next"), PlacedHorns() > 0);
    }

    // The middle of the disc, inside it near its edge, a clear corner of its picture, beside it.
    const Vector2 middle{0, 1}, nearTheRim{0.6f, 1.6f}, clearCorner{-0.92f, 1.92f}, beside{-3, 1};
};

// The pool size is asserted first because horn(i) would throw on a shorter pool. The copies hang
// under "Horns", beside the template, and not under the area's picture.
TEST_F(HornsTest, TheAreaMakesItsCopiesOnceAllNamedHornAndHidesTheTemplate) {
    LoadHorns(3);
    ASSERT_EQ(area().horns.size(), 3u);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(horn(i).object().name(), "Horn");
        EXPECT_EQ(horn(i).transform().parent()->object().name(), "Horns");
        EXPECT_FALSE(horn(i).hornPartImage->enabled()) << "a free copy is hidden";
        EXPECT_EQ(horn(i).hornInWorld.Get(), &engine().FindObject("HornInWorld")->transform()) << "every copy has the template's";
    }
    EXPECT_FALSE(ActiveObject("HornTemplate"));
    // This threshold makes the picture's transparent corners miss a finger, which the ClearCorner
    // drop below depends on.
    EXPECT_FLOAT_EQ(Get<engine::Image>("HornAreaImage").alphaHitTestMinimumThreshold, 0.1f);
}

// One drop of the Trumpet at a world point. With overAPlacedHorn a Funnel is dropped at the same
// point beforehand, and stays tells whether the Trumpet is expected to be kept.
struct HornDropCase {
    const char* name;
    Vector2 where;
    bool overAPlacedHorn;
    bool stays;
};

class HornDropTest : public HornsTest, public ::testing::WithParamInterface<HornDropCase> {};

TEST_P(HornDropTest, StaysExactlyWhereTheAreasPictureIsVisible) {
    const HornDropCase& c = GetParam();
    LoadHorns();
    if (c.overAPlacedHorn) FromShelf("Funnel", c.where);
    // Both counts are taken after the optional Funnel drop, so the checks see just the Trumpet's
    // effect, whether or not the Funnel was kept.
    const int placedBefore = PlacedHorns(), soundsBefore = PlacingSounds();
    FromShelf("Trumpet", c.where);
    EXPECT_EQ(PlacedHorns(), placedBefore + (c.stays ? 1 : 0));
    EXPECT_EQ(PlacingSounds() - soundsBefore, c.stays ? 1 : 0) << "a horn dropped elsewhere is gone without a sound";
    const std::vector<std::string> record = RecordSprites();
    // Red is the Trumpet's sprite, so a Blue entry left by the Funnel does not disturb this count.
    EXPECT_EQ(std::count(record.begin(), record.end(), "Red"), c.stays ? 1 : 0);
    EXPECT_EQ(Ghosts(), 0);
    ExpectCountAndNext();
}

// The disc has radius 1 round (0, 1). NearTheRim is off by (0.6, 0.6), a distance of about 0.85,
// so it hits. ClearCorner is off by (-0.92, 0.92), about 1.30, so it misses the disc while still
// inside the picture's square. Beside is outside the square altogether.
INSTANTIATE_TEST_SUITE_P(Drops, HornDropTest,
                         ::testing::Values(HornDropCase{"Middle", {0, 1}, false, true},
                                           HornDropCase{"NearTheRim", {0.6f, 1.6f}, false, true},
                                           HornDropCase{"ClearCorner", {-0.92f, 1.92f}, false, false},
                                           HornDropCase{"Beside", {-3, 1}, false, false},
                                           HornDropCase{"OverAPlacedHorn", {0, 1}, true, true},
                                           HornDropCase{"OverAPlacedHornBeside", {-3, 1}, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HornsTest, TheRecordListsThePlacedHornsByCopyMeasuredOnTheWorldMicrophone) {
    LoadHorns();
    FromShelf("Trumpet", middle);
    FromShelf("Funnel", nearTheRim);
    EXPECT_THAT(RecordSprites(), ::testing::ElementsAre("Red", "Blue"));
    std::vector<Vector2> places = area().GetHornPositions();
    ASSERT_EQ(places.size(), 2u);
    // The dummy stands at (1, 0) with scale 2, so the middle (0, 1) becomes ((0 - 1) / 2, 1 / 2) =
    // (-0.5, 0.5), and (0.6, 1.6) becomes (-0.2, 0.8).
    EXPECT_NEAR(places[0].x, -0.5f, 1e-4) << "(middle - dummy) / its scale";
    EXPECT_NEAR(places[0].y, 0.5f, 1e-4);
    EXPECT_NEAR(places[1].x, -0.2f, 1e-4);
    EXPECT_NEAR(places[1].y, 0.8f, 1e-4);
    const engine::Rect shown = Get<engine::RectTransform>("Horn").ScreenRect();
    EXPECT_NEAR(shown.center().x, ScreenOfWorldPoint(middle).x, 0.01f);
    EXPECT_EQ(shown.width, 100) << "at the picture's native size";

    // The first copy is freed and taken by the next horn, which then comes first.
    Drag(ScreenOfWorldPoint(middle), ScreenOfWorldPoint(beside));
    EXPECT_THAT(RecordSprites(), ::testing::ElementsAre("Blue"));
    // The point (0, 0.5) is half a unit below the disc's middle, so the horn is kept.
    FromShelf("Funnel", {0, 0.5f});
    EXPECT_THAT(RecordSprites(), ::testing::ElementsAre("Blue", "Blue"));
    places = area().GetHornPositions();
    ASSERT_EQ(places.size(), 2u);
    // Both entries are Blue now, so the place has to tell them apart: 0.5 / 2 = 0.25 is the new
    // horn, while the older one would give 0.8. The record follows the order of the copies, not
    // the order of placing.
    EXPECT_NEAR(places[0].y, 0.25f, 1e-4);
    ExpectCountAndNext();
}

// A move within the area keeps the same copy placed, so the count stays 1 while the recorded x
// changes to (0.6 - 1) / 2 = -0.2.
TEST_F(HornsTest, APlacedHornMovesOnTheAreaAndIsGoneWhenDroppedOffIt) {
    LoadHorns();
    FromShelf("Trumpet", middle);
    ASSERT_TRUE(ActiveObject("Next"));
    Drag(ScreenOfWorldPoint(middle), ScreenOfWorldPoint(nearTheRim));
    EXPECT_EQ(PlacedHorns(), 1);
    EXPECT_EQ(area().numberOfHornsPlaced(), 1);
    ASSERT_EQ(area().GetHornPositions().size(), 1u);
    EXPECT_NEAR(area().GetHornPositions()[0].x, -0.2f, 1e-4);
    EXPECT_TRUE(ActiveObject("Next"));
    Drag(ScreenOfWorldPoint(nearTheRim), ScreenOfWorldPoint(clearCorner));
    EXPECT_EQ(PlacedHorns(), 0);
    EXPECT_TRUE(RecordSprites().empty());
    // One sound for the drop from the shelf and one for the move on the area. The drop on the
    // clear corner adds none.
    EXPECT_EQ(PlacingSounds(), 2);
    ExpectCountAndNext();
}

// The third drop lands on a visible part of the disc, so the empty pool is the one reason it is
// refused. Neither the record nor the sound count may change.
TEST_F(HornsTest, WithEveryCopyPlacedADropIsIgnored) {
    LoadHorns(2);
    FromShelf("Trumpet", middle);
    FromShelf("Trumpet", nearTheRim);
    FromShelf("Funnel", {0, 0.5f});
    EXPECT_THAT(RecordSprites(), ::testing::ElementsAre("Red", "Red"));
    EXPECT_EQ(PlacingSounds(), 2);
    ExpectCountAndNext();
}

TEST_F(HornsTest, ClearingTakesEveryHornOff) {
    LoadHorns();
    FromShelf("Trumpet", middle);
    FromShelf("Funnel", nearTheRim);
    Finger(Kind::Down, ScreenOf("Clear"));
    Finger(Kind::Up, ScreenOf("Clear"));
    EXPECT_EQ(PlacedHorns(), 0);
    EXPECT_TRUE(area().GetHornPositions().empty());
    EXPECT_FALSE(Shown("Horn"));
    ExpectCountAndNext();
}

TEST_F(HornsTest, TwoFingersPlaceTwoHornsAtOnceAndAThirdFingerOnACarriedHornStartsNothing) {
    LoadHorns();
    const Vector2 trumpet = ScreenOf("Trumpet"), funnel = ScreenOf("Funnel");
    Finger(Kind::Down, trumpet, 1);
    Finger(Kind::Down, funnel, 2);
    Finger(Kind::Move, ScreenOfWorldPoint(middle), 1);
    Finger(Kind::Move, ScreenOfWorldPoint(nearTheRim), 2);
    // Finger 3 goes down where the Trumpet lies while finger 1 already carries it. The ghost count
    // must stay at two.
    Carry(trumpet, ScreenOfWorldPoint({0, 0.5f}), 3);
    EXPECT_EQ(Ghosts(), 2);
    // The three lifts are queued before any step is taken. Finger 3 is lifted over a visible part
    // of the disc, so a horn carried by it would appear as a third entry in the record.
    engine::QueueFingerEvent(engine(), {Kind::Up, 1, ScreenOfWorldPoint(middle)});
    engine::QueueFingerEvent(engine(), {Kind::Up, 2, ScreenOfWorldPoint(nearTheRim)});
    engine::QueueFingerEvent(engine(), {Kind::Up, 3, ScreenOfWorldPoint({0, 0.5f})});
    Step(2);
    EXPECT_THAT(RecordSprites(), ::testing::ElementsAre("Red", "Blue"));
    EXPECT_EQ(Ghosts(), 0);
    ExpectCountAndNext();
}

}  // namespace
