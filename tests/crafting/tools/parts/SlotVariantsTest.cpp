/*
 * Checks what the specialised slots and parts add to the plain drag and drop: a second front
 * picture, a separate holder for the placed picture, a horn drawn behind the form, and a sound
 * that follows the carrying. Each test composes its own workshop from Element and SlotOfKind and
 * loads it, then calls Activate before dropping anything in the slot. From there the fingers drive
 * it, and the results are read from the images, the ghost and the audio sources in the scene.
 */
#include <gtest/gtest.h>

#include "crafting/tools/parts/InstrumentSnapArea.h"
#include "crafting/tools/parts/SoundSnapArea.h"
#include "crafting/tools/parts/ToolBasicPart.h"
#include "platform/app/Engine.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/crafting/tools/parts/PartsFixture.h"

namespace {

using Kind = engine::FingerEvent::Kind;

// `image` holds bare JSON fields that go inside the Image component, while `more` holds complete
// components with their own braces and no leading comma. An empty `children` still yields a valid
// empty array.
std::string Element(const std::string& name, engine::Vector2 at, const std::string& image, const std::string& more = "",
                    const std::string& children = "") {
    return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform", "anchoredPosition": [)" + std::to_string(at.x) +
           ", " + std::to_string(at.y) + R"(]}, {"type": "Image", )" + image + "}" + (more.empty() ? "" : ", " + more) +
           R"(], "children": [)" + children + "]}";
}

// A slot of the given kind at canvas (300, 200) in its placeholder, on the interface layer.
std::string SlotOfKind(const std::string& kind, const std::string& fields = "", const std::string& ownImage = R"("enabled": false)") {
    // `fields` lands inside the component of the given kind, without a leading comma. The own
    // image is disabled by default; a caller that needs it to take presses before a part is placed
    // passes other fields instead. The names are fixed, so a workshop can hold one such slot if
    // lookups by name are to stay clear.
    return R"({"name": "SlotOutline", "components": [{"type": "RectTransform", "anchoredPosition": [300, 200], "sizeDelta": [300, 300]},
        {"type": "Image", "enabled": false}], "children": [{"name": "Slot", "layer": "UI", "components": [
        {"type": "RectTransform", "sizeDelta": [200, 200]}, {"type": "Image", )" + ownImage + R"(}, {"type": ")" + kind + R"(")" +
           (fields.empty() ? "" : ", " + fields) + R"(}, {"type": "BoxCollider2D", "size": [200, 200], "isTrigger": true}]}]})";
}

class SlotVariantsTest : public test::PartsFixture {
protected:
    // Looks the slot up by its base type, so the same helper serves each kind. Both settings are
    // needed for a drop to be taken.
    void Activate(const std::string& slotName = "Slot") {
        auto& slot = Get<ToolPartSnapArea>(slotName);
        slot.ToggleAreaActive(true);
        manager().currentSnapArea = &slot;
    }
    // Ignores whether the image is enabled, unlike Shown. A hidden picture can thus still be
    // checked for the sprite it keeps, as with the horn on its shelf.
    std::string SpriteOf(const std::string& name) {
        const engine::Image& image = Get<engine::Image>(name);
        return image.sprite ? image.sprite->name : "";
    }
    engine::Object* Ghost() { return engine().FindObject("draggingPart"); }

    // Must match the position written in SlotOfKind; it is the pixel (1260, 740).
    const engine::Vector2 inSlot = ScreenOfCanvasPoint({300, 200});
    const engine::Vector2 nowhere = ScreenOfCanvasPoint({0, 0});
};

TEST_F(SlotVariantsTest, ABowlPartCarriesItsFrontAndTheBasketSlotShowsIt) {
    // The front is a child of the basket, 30 units below its middle. The slot's front image at
    // (300, 170) keeps the same offset from the slot at (300, 200).
    LoadWorkshop(Element("Basket", {-600, -300}, R"("sprite": "Red")", R"({"type": "BowlPart", "frontPartImage": "MakingCanvas/Basket/Front"})",
                         Element("Front", {0, -30}, R"("sprite": "Front")")) +
                 ", " + Element("BasketFront", {300, 170}, R"("enabled": false)") + ", " +
                 SlotOfKind("BowlBasketSnapArea", R"("frontPartImage": "MakingCanvas/BasketFront")"));
    Activate();
    Carry(ScreenOf("Basket"), ScreenOfCanvasPoint({0, 100}));
    ASSERT_NE(Ghost(), nullptr);
    // Asserted because the next line takes the first child, which holds the front picture.
    ASSERT_EQ(Ghost()->transform().childCount(), 1);
    engine::Object& front = Ghost()->transform().GetChild(0)->object();
    EXPECT_EQ(front.name(), "draggingPart");
    EXPECT_EQ(front.GetComponent<engine::Image>()->sprite->name, "Front");
    EXPECT_FALSE(front.GetComponent<engine::Image>()->raycastTarget);
    EXPECT_EQ(front.GetComponent<engine::RectTransform>()->ScreenRect().size(), engine::Vector2(100, 40)) << "native size";
    // The ghost is at canvas y 100 and the front hangs 30 lower, so its middle is at 70, or pixel
    // 610.
    EXPECT_NEAR(front.GetComponent<engine::RectTransform>()->ScreenRect().center().y, ScreenOfCanvasPoint({0, 70}).y, 0.01f)
        << "where the front lies in the part";
    EXPECT_FALSE(Shown("Basket"));
    EXPECT_FALSE(Shown("Front")) << "the front hides with the back";

    Finger(Kind::Move, inSlot);
    Step();
    Finger(Kind::Up, inSlot);
    Step();
    EXPECT_EQ(SpriteOf("Slot"), "Red");
    EXPECT_TRUE(Shown("BasketFront"));
    EXPECT_EQ(SpriteOf("BasketFront"), "Front");

    // This drag starts at the slot, so it covers the pick-up and the miss together: the slot's
    // front must go, and both shelf pictures must return.
    Drag(inSlot, nowhere);
    EXPECT_FALSE(Shown("BasketFront")) << "picked from the stage";
    EXPECT_TRUE(Shown("Basket"));
    EXPECT_TRUE(Shown("Front")) << "a missed drop shows both pictures";
}

TEST_F(SlotVariantsTest, TheBowlsMiddleSlotShowsItsPartInTheHolder) {
    // The slot's own image is left enabled with alpha 0 and no sprite: invisible, yet still there
    // to be pressed. The picture of the placed part goes to MiddleHolder, away from the slot at
    // (0, 300).
    LoadWorkshop(Element("Middle", {-600, -300}, R"("sprite": "Blue")", R"({"type": "ToolBasicPart"})") + ", " +
                 Element("MiddleHolder", {0, 300}, R"("enabled": false)") + ", " +
                 SlotOfKind("BowlMiddleSnapArea", R"("middleImageHolder": "MakingCanvas/MiddleHolder")", R"("color": [1, 1, 1, 0])"));
    Activate();
    Drag(ScreenOf("Middle"), inSlot);
    EXPECT_TRUE(Shown("MiddleHolder"));
    EXPECT_EQ(SpriteOf("MiddleHolder"), "Blue");
    EXPECT_EQ(Get<engine::Image>("Slot").sprite, nullptr) << "the slot's own image is not its stage";
    EXPECT_FALSE(Shown("SlotOutline"));
    // Its clear own image is what a finger presses to take the part out again.
    Carry(inSlot, nowhere);
    EXPECT_FALSE(Shown("MiddleHolder"));
    EXPECT_TRUE(Shown("SlotOutline"));
    // The finger has held the part since the carry above, so this continues the same drag and
    // returns the part without passing by the shelf.
    Finger(Kind::Move, inSlot);
    Finger(Kind::Up, inSlot);
    EXPECT_TRUE(Shown("MiddleHolder")) << "back in";
    Get<ToolPartSnapArea>("Slot").ClearTheStage();
    EXPECT_FALSE(Shown("MiddleHolder"));
    EXPECT_TRUE(Shown("Middle"));
}

TEST_F(SlotVariantsTest, AnInstrumentPartShowsItsPlainPictureOnTheShelfAndAHornBehindTheForm) {
    // Ends just before the value of realSprite, which each part adds: Red for the horn, Blue for
    // the strings. The plain Green is shared, so the sprite's name tells which of the two pictures
    // is in use.
    const std::string fields = R"("dummySprite": "Green", "realSprite": )";
    LoadWorkshop(Element("Horn", {-600, -300}, R"("sprite": "Green")",
                         R"({"type": "InstrumentPart", "musicSoundType": "horns", )" + fields + R"("Red"})") +
                 ", " +
                 Element("Strings", {-400, -300}, R"("sprite": "Green")",
                         R"({"type": "InstrumentPart", "musicSoundType": "strings", )" + fields + R"("Blue"})") +
                 ", " + Element("HornBehind", {300, 250}, R"("enabled": false)") + ", " +
                 SlotOfKind("InstrumentSnapArea", R"("hornBehindImage": "MakingCanvas/HornBehind")"));
    Activate();
    auto& slot = Get<InstrumentSnapArea>("Slot");
    // The type reads horns before anything is placed, so it is the later change to strings that
    // shows a drop sets it.
    EXPECT_EQ(slot.instrumentType, WorldManager::InstrumentType::horns);
    const engine::Vector2 horn = ScreenOf("Horn"), strings = ScreenOf("Strings");

    Carry(strings, nowhere);
    EXPECT_EQ(Ghost()->GetComponent<engine::Image>()->sprite->name, "Blue") << "carried as its real picture";
    Finger(Kind::Up, nowhere);
    EXPECT_EQ(SpriteOf("Strings"), "Green") << "back on the shelf as its plain one";
    EXPECT_TRUE(Shown("Strings"));

    // The slot takes the horn's real sprite but turns fully transparent, and the visible copy is
    // the one in HornBehind. Code that asks for the slot's sprite still gets Red.
    Drag(horn, inSlot);
    EXPECT_EQ(slot.instrumentType, WorldManager::InstrumentType::horns);
    EXPECT_EQ(SpriteOf("Slot"), "Red");
    EXPECT_EQ(Get<engine::Image>("Slot").color.a, 0) << "the form shows, the horn lies behind it";
    EXPECT_TRUE(Shown("HornBehind"));
    EXPECT_EQ(SpriteOf("HornBehind"), "Red");
    EXPECT_EQ(SpriteOf("Horn"), "Green");
    EXPECT_FALSE(Shown("Horn"));

    // Replacing the horn has to undo its special display: the slot's colour returns to opaque
    // white and HornBehind hides. Otherwise the strings would be placed but invisible.
    Drag(strings, inSlot);
    EXPECT_EQ(slot.instrumentType, WorldManager::InstrumentType::strings);
    EXPECT_EQ(SpriteOf("Slot"), "Blue");
    EXPECT_EQ(Get<engine::Image>("Slot").color, engine::Color(1, 1, 1, 1));
    EXPECT_FALSE(Shown("HornBehind"));
    EXPECT_TRUE(Shown("Horn")) << "replaced, on its shelf again";

    slot.ClearTheStage();
    EXPECT_FALSE(Shown("HornBehind"));
    EXPECT_TRUE(Shown("Strings"));
}

TEST_F(SlotVariantsTest, ASoundPartPlaysItsSoundAtTheShelfWhileCarriedAndFadesItWhenDropped) {
    auto soundPart = [](const std::string& name, float x, const std::string& order) {
        return Element(name, {x, -300}, R"("sprite": "Blue")", R"({"type": "SoundPart", "musicSoundOrder": ")" + order + R"("})");
    };
    // TypeSlot is neither activated nor made current. It is there to supply the instrument type,
    // which picks the family of sounds, while each part's order picks the clip within it.
    LoadWorkshop(soundPart("Third", -600, "third") + ", " + soundPart("Fifth", -400, "fifth") + ", " +
                 SlotOfKind("SoundSnapArea") + R"(, {"name": "TypeSlot", "components": [{"type": "RectTransform"}, {"type": "Image", "enabled": false},
                    {"type": "InstrumentSnapArea"}]})");
    // Set before the carry, because the sound starts while the part is being carried.
    Get<InstrumentSnapArea>("TypeSlot").SetIntrumentType(WorldManager::InstrumentType::strings);
    Activate();
    // Finds a source by the name of its object, which is the event's name, and skips sources that
    // have stopped. Null therefore means silence for that event, whether or not a source object
    // remains.
    auto playing = [this](const std::string& event) -> engine::AudioSource* {
        for (engine::AudioSource* source : engine().FindObjectsOfType<engine::AudioSource>())
            if (source->object().name() == event && source->isPlaying()) return source;
        return nullptr;
    };

    Carry(ScreenOf("Third"), nowhere);
    engine::AudioSource* sound = playing("instrumentTool_strings");
    ASSERT_NE(sound, nullptr) << "the type slot's kind of sound";
    EXPECT_EQ(sound->clip->name, "test_tone_440") << "the third clip";
    EXPECT_EQ(sound->transform().parent()->object().name(), "Third") << "at the shelf part, not on the ghost";
    Finger(Kind::Up, nowhere);
    // A fade of half a second, well before the clip's own end.
    StepSeconds(0.6);
    EXPECT_EQ(playing("instrumentTool_strings"), nullptr) << "faded at the drop";

    Drag(ScreenOf("Fifth"), inSlot);
    // A drop in the slot leaves the part's order there as well as its picture, so the chosen sound
    // can be read from the slot afterwards.
    EXPECT_EQ(Get<SoundSnapArea>("Slot").instrumentSoundIndex, WorldManager::SoundOrder::fifth);
    EXPECT_TRUE(Get<ToolBasicPart>("Fifth").partIsOnStage);
    StepSeconds(0.6);
    EXPECT_EQ(playing("instrumentTool_strings"), nullptr) << "faded in the slot too";
}

}  // namespace
