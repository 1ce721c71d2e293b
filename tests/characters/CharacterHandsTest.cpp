// A character's hands: what it takes and how it shows it, eating what is brought to its mouth, the
// clip and sound of letting go, and which hovering props it notices.
#include <algorithm>
#include <optional>
#include <sstream>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/CharacterAnimation.h"
#include "characters/Tuftkin.h"
#include "core/objects/MovableObject.h"
#include "core/objects/ObjectInteraction.h"
#include "core/world/WorldManagerNames.h"
#include "platform/anim/SkeletonPlayer.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ContactFilter2D.h"
#include "platform/scene/ComponentRegistry.h"
#include "tests/characters/CharacterFixture.h"
#include "tests/support/TinyWorld.h"

namespace {

using Pose = WorldManager::CharacterInteractionTypes;
using Direction = WorldManager::InteractionDirections;
using Interaction = WorldManager::ObjectInteractionTypes;

// Food as the game's food asks for it: brought to a mouth it asks to be eaten, elsewhere to be
// held. It is never taken at the mouth, so the drop goes on to the ground.
class TestFood : public MovableObject {
public:
    // Counts the times a character accepted the food at its mouth; a refused offer leaves it
    // alone.
    int timesEaten = 0;

    // The type is set before the character is asked in either branch, because the same piece may
    // be offered at a mouth now and at a body later. At a mouth the result is false even when the
    // food was eaten, and the character is forgotten, so the food is not treated as held.
    bool PlacedOnHotSpot() override {
        Tuftkin* eater = MouthUnderneath();
        if (!eater) {
            scriptObjectInteraction->ChangeInteractionType(Interaction::hold);
            return MovableObject::PlacedOnHotSpot();
        }
        scriptObjectInteraction->ChangeInteractionType(Interaction::eat);
        if (eater->HoldObject(*this, true)) ++timesEaten;
        collidingCharacter = nullptr;
        return false;
    }

private:
    // Looks only at the Mouth layer, so lying over the body alone gives null. The mouth is a child
    // object of the character, hence the search through the parents. Up to four mouths are
    // collected and the first one found is used.
    Tuftkin* MouthUnderneath() {
        engine::ContactFilter2D mouths;
        mouths.SetLayerMask({engine::LayerMask::GetMask({"Mouth"})});
        std::array<engine::Collider2D*, 4> found{};
        if (!thisCollider || thisCollider->OverlapCollider(mouths, found) == 0) return nullptr;
        return found.front()->GetComponentInParent<Tuftkin>();
    }
};

// "type/item" or "type/item/owner" as a prop's scene text.
std::string PropOf(const std::string& name, const std::string& what, float x, const std::string& tag = "InteractiveObject") {
    // "read/book/midla" splits into read, book and midla; "hold/toy" has no third part, and its
    // owner becomes unknown. With fewer than two parts, at() throws.
    std::vector<std::string> parts;
    std::stringstream in(what);
    for (std::string part; std::getline(in, part, '/');) parts.push_back(part);
    // At y -1.6 the feet, 0.4 lower, touch the top of the ground at -2.
    std::string text = test::HandProp(name, x, -1.6f, parts.at(0), parts.at(1), parts.size() > 2 ? parts[2] : "unknown");
    const std::string defaultTag = R"("tag": "InteractiveObject")";
    // HandProp has no argument for the tag, so its text is patched. This relies on HandProp
    // spelling the tag exactly like this: if it is not found, replace throws std::out_of_range.
    text.replace(text.find(defaultTag), defaultTag.size(), R"("tag": ")" + tag + "\"");
    return text;
}

// A small piece of food: a 0.4 box tagged "Food", its feet 0.2 below its middle.
std::string FoodObject(const std::string& name, float x) {
    // The path is fixed to the meadow's registry, so this text belongs in CharacterWorld::meadow
    // and nowhere else. At y -1.8 the feet, 0.2 lower, are on the ground's top at -2.
    const std::string path = "Stage/Meadow/Registry/" + name;
    return R"({"name": ")" + name + R"(", "tag": "Food", "position": [)" + test::Number(x) + R"(, -1.8],
         "components": [{"type": "BoxCollider2D", "size": [0.4, 0.4]},
           {"type": "SpriteRenderer", "sortingLayerName": "Playground"},
           {"type": "TestFood", "isHoldableByTuftkins": true, "standingPoints": [")" + path + R"(/Feet"]},
           {"type": "ObjectInteraction", "objectInteraction": "hold", "itemName": "food"}],
         "children": [{"name": "Feet", "position": [0, -0.2]}]})";
}

class CharacterHandsTest : public test::CharacterFixture {
protected:
    void RegisterComponents(engine::ComponentRegistry& registry) override {
        CharacterFixture::RegisterComponents(registry);
        // TestFood adds no scene fields of its own, but it needs those of MovableObject for
        // isHoldableByTuftkins and standingPoints to be read.
        registry.Register<TestFood>("TestFood", engine::FieldList<TestFood>::Extending(MovableObject::Fields()));
    }

    // Lumsa standing on the meadow, her body around (-8, -1.4), with the props given.
    void LoadLumsaWith(const std::string& props) {
        // The comma is added only when props follow, since a trailing one would break the JSON
        // list. An origin at y -1.2 puts her feet at -2, on the ground.
        LoadWorld({.meadow = test::CharacterObject("Lumsa", -8, -1.2f) + (props.empty() ? "" : "," + props)});
    }
    // Into the bed of Midla (lie), where she sleeps.
    void PutLumsaToBed() { DropCharacterAt("Lumsa", {-5, 1}); }

    Tuftkin& Lumsa() { return Character("Lumsa"); }
    // Counts entries instead of asking whether there is one, so that a prop listed twice shows up
    // as 2 and fails a check for 1.
    int ReachEntries(const MovableObject& prop) {
        return static_cast<int>(std::ranges::count(Lumsa().currentObjectsInReach, prop.scriptObjectInteraction.Get(),
                                                   &engine::Ref<ObjectInteraction>::Get));
    }
    // With one variant the name must match exactly. With more, a number is required: jump_front
    // with 4 accepts jump_front1 to jump_front4, but not plain jump_front.
    bool ClipIs(const std::string& name, int variants) {
        const std::string clip = Clip("Lumsa");
        if (variants <= 1) return clip == name;
        for (int n = 1; n <= variants; ++n)
            if (clip == name + std::to_string(n)) return true;
        return false;
    }
    // Both sides have to agree: the character names the prop as held, and the prop hangs on her
    // hand anchor.
    bool IsInHands(const MovableObject& prop) {
        return Lumsa().currentObjectBeingHeld.Get() == &prop && prop.transform().parent() == Lumsa().objectHolder.Get();
    }
};

// One offer and what should come of it. The text in what also becomes the test's name, so it may
// hold only letters and digits. Props are written in the form PropOf reads; takes is the expected
// result of HoldObject, which is true for eating too.
struct HoldCase {
    const char* what;
    Pose pose;
    Direction direction;
    const char* heldBefore;  // "" for empty hands
    const char* offered;
    bool atMouth;
    bool takes;
    const char* clip;  // none: the clip stays as it was
    int variants;
    std::vector<std::string> sounding;
    std::vector<std::string> silent;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const HoldCase& c, std::ostream* out) { *out << c.what; }

class HoldObjectTableTest : public CharacterHandsTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(HoldObjectTableTest, TakesEatsOrRefusesAndShowsIt) {
    const HoldCase& c = GetParam();
    const bool lying = c.pose == Pose::lie;
    std::string props = PropOf("Offered", c.offered, -6.5f);
    if (*c.heldBefore) props += "," + PropOf("Held", c.heldBefore, -9);
    LoadLumsaWith(props);
    // Going to bed and filling the hands come before the pose is set, because both are done
    // through normal drops.
    if (lying) PutLumsaToBed();
    if (*c.heldBefore) GiveProp("Lumsa", "Held");
    Tuftkin& lumsa = Lumsa();
    // The pose is written straight into the fields, so no clip starts for it. That is why a
    // refusal is checked against the clip read just before the offer, not against a clip for the
    // pose.
    lumsa.characterInteraction = c.pose;
    lumsa.interactionDirection = c.direction;
    // The sounds of getting here are over; only what the offer starts is heard below.
    StepSeconds(0.6);
    MovableObject& offered = Movable("Offered");
    // Away from the mouth the prop is first put within reach, as GiveProp does it. This is the one
    // reach entry the last check expects, whether the prop is then taken or refused.
    if (!c.atMouth) lumsa.PlaceObjectInHands(*offered.scriptObjectInteraction);
    const std::string clipBefore = Clip("Lumsa");
    const engine::Transform* parentBefore = offered.transform().parent();
    const MovableObject* heldBefore = lumsa.currentObjectBeingHeld.Get();

    EXPECT_EQ(lumsa.HoldObject(offered, c.atMouth), c.takes);

    if (c.clip) {
        EXPECT_TRUE(ClipIs(c.clip, c.variants)) << Clip("Lumsa");
    } else {
        EXPECT_EQ(Clip("Lumsa"), clipBefore);
    }
    for (const std::string& event : c.sounding) EXPECT_EQ(Sounding(event, "Lumsa"), 1) << event;
    for (const std::string& event : c.silent) EXPECT_EQ(Sounding(event, "Lumsa"), 0) << event;
    // Eating succeeds without filling the hands, so a true result at the mouth must still leave
    // the prop's parent and the held object as they were.
    const bool taken = c.takes && !c.atMouth;
    EXPECT_EQ(IsInHands(offered), taken);
    if (!taken) {
        EXPECT_EQ(offered.transform().parent(), parentBefore) << "the prop stays where it was";
        EXPECT_EQ(lumsa.currentObjectBeingHeld.Get(), heldBefore);
    }
    EXPECT_EQ(ReachEntries(offered), c.atMouth ? 0 : 1);
}

// In the table below, taking a hammer, toy, balloon or cup starts this sound, while guitar, books
// and mask must leave it silent.
const std::string kPickUp = "pickUp_Lumsa";

// Clip names are put together from pose, direction and item, with the owner added for a book:
// stand, front and midla's book give stand_front_book_midla. In bed the bed's owner replaces the
// direction, as in lie_midla_book_lumsa. A toy shows as object, and eating adds eat at the end,
// after whatever is held, as in stand_threeqrt_cup_eat. In the last row the expected sleep sound
// was already playing before the offer; the refusal must not stop it.
INSTANTIATE_TEST_SUITE_P(
    Hands, HoldObjectTableTest,
    ::testing::Values(
        HoldCase{"HammerStandingFront", Pose::stand, Direction::front, "", "work/hammer", false, true, "stand_front_hammer", 1,
                 {kPickUp, "hammer"}, {}},
        HoldCase{"HammerSeatedIsQuiet", Pose::sit, Direction::front, "", "work/hammer", false, true, "sit_front_hammer", 1,
                 {kPickUp}, {"hammer"}},
        HoldCase{"GuitarSeated", Pose::sit, Direction::threeqrt, "", "play/guitar", false, true, "sit_threeqrt_guitar", 1,
                 {"guitar_Lumsa"}, {kPickUp}},
        HoldCase{"MidlasBook", Pose::stand, Direction::front, "", "read/book/midla", false, true, "stand_front_book_midla", 1,
                 {"book_Lumsa"}, {kPickUp}},
        HoldCase{"Balloon", Pose::stand, Direction::profile, "", "hold/balloon", false, true, "stand_profile_balloon", 1,
                 {kPickUp}, {}},
        HoldCase{"MaskStandingFront", Pose::stand, Direction::front, "", "hold/mask", false, true, "stand_front_mask", 3,
                 {"giveMask_Lumsa"}, {kPickUp}},
        HoldCase{"MaskSeated", Pose::sit, Direction::front, "", "hold/mask", false, true, "sit_front_mask", 1, {},
                 {"giveMask_Lumsa", kPickUp}},
        HoldCase{"Cup", Pose::stand, Direction::front, "", "drink/cup", false, true, "stand_front_cup", 1, {kPickUp}, {}},
        HoldCase{"NothingToDoWithIt", Pose::stand, Direction::front, "", "none/telescope", false, false, nullptr, 1, {},
                 {kPickUp}},
        HoldCase{"SecondPropRefused", Pose::stand, Direction::front, "hold/toy", "hold/toy", false, false, nullptr, 1, {},
                 {kPickUp}},
        HoldCase{"DancingRefuses", Pose::dance, Direction::front, "", "play/guitar", false, false, nullptr, 1, {},
                 {"guitar_Lumsa"}},
        HoldCase{"JumpingRefuses", Pose::jump, Direction::front, "", "hold/toy", false, false, nullptr, 1, {}, {kPickUp}},
        HoldCase{"FoodBesideAToy", Pose::stand, Direction::front, "hold/toy", "eat/food", true, true, "stand_front_object_eat",
                 1, {"eat"}, {kPickUp}},
        HoldCase{"FoodWithEmptyHands", Pose::sit, Direction::profile, "", "eat/food", true, true, "sit_profile_eat", 1,
                 {"eat"}, {}},
        HoldCase{"FoodBesideTheWateringCan", Pose::sit, Direction::front, "work/watercan", "eat/food", true, true,
                 "sit_front_watercan_eat", 1, {"eat"}, {}},
        HoldCase{"FoodBesideACup", Pose::stand, Direction::threeqrt, "drink/cup", "eat/food", true, true,
                 "stand_threeqrt_cup_eat", 1, {"eat"}, {}},
        HoldCase{"FoodFacingBack", Pose::stand, Direction::back, "", "eat/food", true, false, nullptr, 1, {}, {"eat"}},
        HoldCase{"FoodInTheWater", Pose::swim, Direction::profile, "", "eat/food", true, false, nullptr, 1, {}, {"eat"}},
        HoldCase{"FoodBesideAMask", Pose::stand, Direction::front, "hold/mask", "eat/food", true, false, nullptr, 1, {},
                 {"eat"}},
        HoldCase{"FoodBesideABook", Pose::stand, Direction::front, "read/book", "eat/food", true, false, nullptr, 1, {},
                 {"eat"}},
        HoldCase{"FoodBesideAHammer", Pose::stand, Direction::front, "work/hammer", "eat/food", true, false, nullptr, 1, {},
                 {"eat"}},
        HoldCase{"LyingTakesABook", Pose::lie, Direction::front, "", "read/book/lumsa", false, true, "lie_midla_book_lumsa", 1,
                 {"book_Lumsa"}, {kPickUp}},
        HoldCase{"LyingTakesAToy", Pose::lie, Direction::front, "", "hold/toy", false, true, "lie_midla_object", 1, {kPickUp},
                 {}},
        HoldCase{"LyingRefusesFoodAtTheMouth", Pose::lie, Direction::front, "", "eat/food", true, false, nullptr, 1,
                 {"sleep_Lumsa"}, {"eat"}}),
    [](const auto& info) { return std::string(info.param.what); });

// The sleep sound must outlast the call and be gone 0.7 seconds later, which tells a fade from a
// sudden stop. The book's sound has to play on past that fade.
TEST_F(CharacterHandsTest, TakingSomethingInBedFadesTheSleep) {
    LoadLumsaWith(PropOf("Book", "read/book/lumsa", -6.5f));
    PutLumsaToBed();
    StepSeconds(0.6);
    ASSERT_EQ(Sounding("sleep_Lumsa", "Lumsa"), 1);
    Lumsa().PlaceObjectInHands(*Movable("Book").scriptObjectInteraction);

    ASSERT_TRUE(Lumsa().HoldObject(Movable("Book"), false));
    EXPECT_EQ(Sounding("sleep_Lumsa", "Lumsa"), 1) << "it fades";
    StepSeconds(0.7);
    EXPECT_EQ(Sounding("sleep_Lumsa", "Lumsa"), 0);
    EXPECT_EQ(Sounding("book_Lumsa", "Lumsa"), 1);
}

// One prop let go in one pose. The clip is that of the pose without a prop, and faded names the
// sound the prop was making, which need not bear the prop's name: dolvik's book sounds as
// sing_Lumsa.
struct RemoveCase {
    const char* what;
    const char* prop;
    Pose pose;  // set once the prop is in the hands
    const char* clip;
    int variants;
    const char* faded;  // empty: nothing was sounding
};

void PrintTo(const RemoveCase& c, std::ostream* out) { *out << c.what; }

class RemoveObjectTableTest : public CharacterHandsTest, public ::testing::WithParamInterface<RemoveCase> {};

// Letting go is checked from all sides: clip, held flag, held object, the prop's parent, the reach
// list and the sound. The second RemoveObject shows that empty hands give false.
TEST_P(RemoveObjectTableTest, ShowsTheBarePoseFadesThePropAndEmptiesTheHands) {
    const RemoveCase& c = GetParam();
    LoadLumsaWith(PropOf("Prop", c.prop, -6.5f));
    // The bed comes before the prop, but the other poses are set after it, because dancing and
    // jumping characters refuse a prop, as the rows of HoldObjectTableTest show.
    if (c.pose == Pose::lie) PutLumsaToBed();
    GiveProp("Lumsa", "Prop");
    Tuftkin& lumsa = Lumsa();
    lumsa.characterInteraction = c.pose;
    // Lets the short sound of taking the prop run out, so that only the lasting one is left to
    // fade.
    StepSeconds(0.6);
    if (*c.faded) {
        ASSERT_EQ(Sounding(c.faded, "Lumsa"), 1);
    }
    MovableObject& prop = Movable("Prop");

    ASSERT_TRUE(lumsa.RemoveObject());

    EXPECT_TRUE(ClipIs(c.clip, c.variants)) << Clip("Lumsa");
    EXPECT_FALSE(lumsa.isHoldingAnObject);
    EXPECT_EQ(lumsa.currentObjectBeingHeld.Get(), nullptr);
    EXPECT_EQ(prop.transform().parent(), nullptr) << "let go where it hangs";
    EXPECT_EQ(ReachEntries(prop), 0);
    // Still playing right after the call and silent 0.7 seconds later: the sound is faded, not
    // cut.
    if (*c.faded) {
        EXPECT_EQ(Sounding(c.faded, "Lumsa"), 1) << "fading, not cut off";
        StepSeconds(0.7);
        EXPECT_EQ(Sounding(c.faded, "Lumsa"), 0);
    }
    EXPECT_FALSE(lumsa.RemoveObject()) << "the hands are empty now";
}

INSTANTIATE_TEST_SUITE_P(Hands, RemoveObjectTableTest,
                         ::testing::Values(RemoveCase{"GuitarStanding", "play/guitar", Pose::stand, "stand_front", 1, "guitar_Lumsa"},
                                           RemoveCase{"GuitarJumping", "play/guitar", Pose::jump, "jump_front", 4, "guitar_Lumsa"},
                                           RemoveCase{"ToyDancing", "hold/toy", Pose::dance, "dance_front", 4, ""},
                                           RemoveCase{"HammerStanding", "work/hammer", Pose::stand, "stand_front", 1, "hammer"},
                                           RemoveCase{"BookInBed", "read/book/midla", Pose::lie, "lie_midla", 1, "book_Lumsa"},
                                           RemoveCase{"DolviksBookSeated", "read/book/dolvik", Pose::sit, "sit_front", 1,
                                                      "sing_Lumsa"},
                                           RemoveCase{"CupStanding", "drink/cup", Pose::stand, "stand_front", 1, ""}),
                         [](const auto& info) { return std::string(info.param.what); });

// When the held prop has lost its interaction, RemoveObject gives up before it changes anything:
// it returns false, logs one error, and the hands stay full.
TEST_F(CharacterHandsTest, APropWithoutItsInteractionIsReportedAndNoClipChanges) {
    LoadLumsaWith(PropOf("Toy", "hold/toy", -6.5f));
    GiveProp("Lumsa", "Toy");
    Movable("Toy").scriptObjectInteraction = nullptr;
    const std::string before = Clip("Lumsa");

    EXPECT_FALSE(Lumsa().RemoveObject());
    EXPECT_EQ(Clip("Lumsa"), before);
    EXPECT_EQ(engine::Log::Count("Error with finding holded object interaction script"), 1);
    EXPECT_TRUE(Lumsa().isHoldingAnObject);
}

// The wait of 0.7 seconds outlasts the fade of the first hammer sound, so the single source found
// at the end must come from the second taking.
TEST_F(CharacterHandsTest, AToolPutDownAndTakenAgainSoundsAgain) {
    LoadLumsaWith(PropOf("Hammer", "work/hammer", -6.5f));
    GiveProp("Lumsa", "Hammer");
    ASSERT_TRUE(Lumsa().RemoveObject());
    StepSeconds(0.7);

    GiveProp("Lumsa", "Hammer");
    EXPECT_EQ(Sounding("hammer", "Lumsa"), 1);
}

// A prop dragged over a character for many moves and then away leaves no entry.
TEST_F(CharacterHandsTest, ManyHoversThenAwayLeaveNoEntry) {
    // The toy starts at (-6.5, -1.6). The move to x -6.2 begins the drag, and the twelve moves
    // then cross her body from x -8.1 to -7.88, a frame each. The entry must stay single through
    // all of them and vanish once the toy is at x -4.
    LoadLumsaWith(PropOf("Toy", "hold/toy", -6.5f));
    MovableObject& toy = Movable("Toy");
    Press(toy.transform().position().XY());
    MoveTo({-6.2f, -1.6f});
    for (int i = 0; i < 12; ++i) MoveTo({-8.1f + 0.02f * static_cast<float>(i), -1.9f});
    EXPECT_EQ(ReachEntries(toy), 1);
    MoveTo({-4, -1.6f});
    EXPECT_EQ(ReachEntries(toy), 0);
    Release({-4, -1.6f});
    EXPECT_FALSE(IsInHands(toy));
}

// One prop moved over Lumsa. The field entered says whether it should be in her reach list while
// the finger still holds it there.
struct HoverCase {
    const char* what;
    const char* tag;
    bool handsFull;
    bool walking;
    bool entered;
};

void PrintTo(const HoverCase& c, std::ostream* out) { *out << c.what; }

class HoverRulesTest : public CharacterHandsTest, public ::testing::WithParamInterface<HoverCase> {};

// Tag, hands and walking decide together. Food still enters when the hands are full, since it can
// be eaten beside a held prop, whereas a second toy does not.
TEST_P(HoverRulesTest, OnlyPropsTheCharacterMayTakeEnterTheReachList) {
    const HoverCase& c = GetParam();
    LoadLumsaWith(PropOf("Thing", "hold/toy", -6.5f, c.tag) + "," + PropOf("Held", "hold/toy", -9));
    if (c.handsFull) GiveProp("Lumsa", "Held");
    Lumsa().isCharacterWalking = c.walking;
    MovableObject& thing = Movable("Thing");

    // Calling HoveringOver directly on a prop that no finger drags must not list it; the same prop
    // is then dragged over her for the real check.
    Lumsa().HoveringOver(true, thing);
    EXPECT_EQ(ReachEntries(thing), 0) << "a prop at rest is not offered";
    Press(thing.transform().position().XY());
    MoveTo({-6.2f, -1.6f});
    MoveTo({-8, -1.9f});
    EXPECT_EQ(ReachEntries(thing), c.entered ? 1 : 0);
    // Letting go away from her keeps the drop itself out of this test.
    Release({-4, -1.6f});
}

INSTANTIATE_TEST_SUITE_P(Hands, HoverRulesTest,
                         ::testing::Values(HoverCase{"Toy", "InteractiveObject", false, false, true},
                                           HoverCase{"ToyWithFullHands", "InteractiveObject", true, false, false},
                                           HoverCase{"FoodWithFullHands", "Food", true, false, true},
                                           HoverCase{"Drink", "Drink", false, false, true},
                                           HoverCase{"Wood", "Wood", false, false, true},
                                           HoverCase{"Untagged", "Untagged", false, false, false},
                                           HoverCase{"WhileWalkingAtTheEdge", "InteractiveObject", false, true, false}),
                         [](const auto& info) { return std::string(info.param.what); });

// A prop dragged over a character who is dragged by another finger is not noticed.
TEST_F(CharacterHandsTest, ACharacterBeingDraggedNoticesNoProp) {
    LoadLumsaWith(PropOf("Toy", "hold/toy", -6.5f));
    MovableObject& toy = Movable("Toy");
    // Finger 1 keeps the character while finger 2 brings the toy. Her body has moved from x -8 to
    // -7.7, so the toy is taken to -7.7 to be truly over her. The assertion on IsBeingDragged
    // matters: without a running drag, an empty reach list would prove nothing.
    const engine::Vector2 body = BodyOf("Lumsa");
    Press(body, 1);
    MoveTo({body.x + 0.3f, body.y}, 1);
    ASSERT_TRUE(Lumsa().IsBeingDragged());
    Press(toy.transform().position().XY(), 2);
    MoveTo({-6.2f, -1.6f}, 2);
    MoveTo({-7.7f, -1.9f}, 2);
    EXPECT_EQ(ReachEntries(toy), 0);
    Release({-4, -1.6f}, 2);
    Release({-7.7f, -1.4f}, 1);
}

// Uses real drops of TestFood, so the choice between eating and holding comes from where the bun
// lands and not from an argument.
class CharacterEatingTest : public CharacterHandsTest {
protected:
    void SetUp() override {
        CharacterHandsTest::SetUp();
        // The bun lies at x -6, clear of Lumsa at -8, so nothing overlaps before the drag.
        LoadLumsaWith(FoodObject("Bun", -6));
    }
    TestFood& Bun() { return Get<TestFood>("Bun"); }
    // The finger that puts the bun's middle on Lumsa's mouth, or on the top of her body.
    engine::Vector2 AtMouth() { return Lumsa().mouthCollider->transform().position().XY() + engine::Vector2{0, -0.2f}; }
    // With the bun's middle 0.2 above the finger, as AtMouth reckons, it ends at y -0.9 and its
    // lower edge at -1.1. The mouth circle reaches up only to -1.32, so the bun overlaps her body
    // but not her mouth.
    engine::Vector2 AtChest() { return Lumsa().transform().position().XY() + engine::Vector2{0, 0.1f}; }
    void DropBunAt(engine::Vector2 at) {
        Press(Bun().transform().position().XY());
        // A first short move of 0.3 starts the drag before the finger goes to its goal.
        MoveTo({-5.7f, -1.8f});
        MoveTo(at);
        Release(at);
    }
};

// The eating sound is tied to the eating clip: it must last while the clip does and end in the
// frame in which another clip replaces it. The bun itself must not end up on the hand anchor.
TEST_F(CharacterEatingTest, FoodAtTheMouthIsEatenOnceAndTheSoundStopsWhenAnotherClipComes) {
    DropBunAt(AtMouth());

    EXPECT_EQ(Bun().timesEaten, 1);
    EXPECT_EQ(Clip("Lumsa"), "stand_front_eat");
    EXPECT_FALSE(Get<engine::SkeletonPlayer>("TuftkinLumsa").loop()) << "played once";
    EXPECT_EQ(Sounding("eat", "Lumsa"), 1);
    EXPECT_FALSE(Lumsa().isHoldingAnObject) << "eaten, not taken";
    EXPECT_NE(Bun().transform().parent(), Lumsa().objectHolder.Get());
    StepSeconds(0.3);
    EXPECT_EQ(Sounding("eat", "Lumsa"), 1) << "the clip is still the eating one";

    // Picked up, her drag clip replaces the eating clip.
    const engine::Vector2 body = BodyOf("Lumsa");
    Press(body);
    // This single move both starts the drag and lifts her by 2 units, so the check below sees the
    // very first frame of the new clip.
    MoveTo({body.x + 0.3f, body.y + 2});
    ASSERT_NE(Clip("Lumsa"), "stand_front_eat");
    EXPECT_EQ(Sounding("eat", "Lumsa"), 0) << "stopped within the frame";
    Release({body.x + 0.3f, body.y + 2});
}

// The counterpart of the drop at the mouth: with no mouth under the bun, TestFood asks to be held,
// and she takes it like any other prop, with the object clip.
TEST_F(CharacterEatingTest, FoodDroppedOnTheBodyIsHeld) {
    DropBunAt(AtChest());

    EXPECT_EQ(Bun().timesEaten, 0);
    EXPECT_TRUE(IsInHands(Bun()));
    EXPECT_EQ(Bun().scriptObjectInteraction->type(), Interaction::hold);
    EXPECT_EQ(Clip("Lumsa"), "stand_front_object");
    EXPECT_EQ(Sounding("eat", "Lumsa"), 0);
}

TEST_F(CharacterEatingTest, ALyingCharacterRefusesFoodAtItsMouthAndNothingChanges) {
    // Only the pose field is set, without a bed, so her mouth stays where AtMouth expects it and
    // her clip is still the one from before. The drop reaches her mouth, and it is the pose that
    // makes her refuse.
    Lumsa().characterInteraction = Pose::lie;
    const std::string before = Clip("Lumsa");

    DropBunAt(AtMouth());

    EXPECT_EQ(Bun().timesEaten, 0);
    EXPECT_EQ(Clip("Lumsa"), before);
    EXPECT_EQ(Sounding("eat", "Lumsa"), 0);
    EXPECT_FALSE(Lumsa().isHoldingAnObject);
    EXPECT_EQ(Lumsa().currentObjectBeingHeld.Get(), nullptr);
}

}  // namespace
