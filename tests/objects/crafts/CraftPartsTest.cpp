// Every combination of parts a workshop can record makes one thing: each part's outline overlaps
// the outline of the part it joins, for every slot combination of lamps, bowls and instruments,
// and for plants, foods and masks with ten parts at the rim of what they sit on. The crafts are
// dressed by their real spawners as at a load, on a sheet below the world, which is drawn.
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/world/DraggablesManager.h"
#include "objects/crafts/ToolCraftSpawner.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderService.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Object.h"
#include "platform/scene/Template.h"
#include "tests/objects/crafts/CraftedWorldFixture.h"
#include "tests/support/Pictures.h"

namespace {

using Type = WorldManager::InstrumentType;
using Names = std::vector<std::string>;

const Names kLampFeet{"LampFootRound", "LampFootSquare", "LampFootPaws"};
const Names kLampMiddles{"LampMiddleStraight", "LampMiddleTwisted", "LampMiddleBeads"};
const Names kLampTops{"LampTopCone", "LampTopDome", "LampTopTulip"};
const Names kBaskets{"BowlBasketWicker", "BowlBasketRound", "BowlBasketBox"};
const Names kHandles{"BowlHandleArc", "BowlHandleLoop", "BowlHandleBar"};
const Names kWheels{"BowlWheelsTwo", "BowlWheelsThree", "BowlWheelsRollers"};
const Names kBodies{"InstrumentBodyRound", "InstrumentBodyPear", "InstrumentBodyBox"};
const Names kSounds{"InstrumentSoundBell", "InstrumentSoundDrop", "InstrumentSoundStar", "InstrumentSoundHeart",
                    "InstrumentSoundNote"};
const Names kPots{"PlantPotClay", "PlantPotBlue", "PlantPotStriped"};
const Names kPlantBodies{"PlantBodyTall", "PlantBodyBush", "PlantBodyVine"};
const Names kFlowers{"FlowerDaisy", "FlowerSun", "FlowerPink", "FlowerTulip", "FlowerBell"};
const Names kFoodBases{"FoodBaseRound", "FoodBaseBread", "FoodBaseCake"};
const Names kToppings{"FoodTopTomato", "FoodTopCheese", "FoodTopOlive", "FoodTopMushroom", "FoodTopBasil",
                      "FoodTopBerry"};
const Names kFaces{"MaskFaceRound", "MaskFaceOval", "MaskFaceCat"};
const Names kLeaves{"MaskLeafGreen", "MaskLeafRed", "MaskLeafYellow", "MaskLeafFern", "MaskLeafHeart"};

// Which part each part joins, by the start of its sprite's name; the first part of each kind
// (foot, basket, body, pot, base, face) joins none.
struct Join {
    const char* part;
    const char* joins;
};
const std::vector<Join> kJoins{
    {"LampMiddle", "LampFoot"},         {"LampTop", "LampMiddle"},          {"BowlHandle", "BowlBasket"},
    {"BowlWheels", "BowlBasket"},       {"InstrumentHorn", "InstrumentBody"}, {"InstrumentStrings", "InstrumentBody"},
    {"InstrumentRattle", "InstrumentBody"}, {"InstrumentSound", "InstrumentBody"}, {"PlantBody", "PlantPot"},
    {"Flower", "PlantBody"},            {"FoodTop", "FoodBase"},            {"MaskLeaf", "MaskFace"}};
const std::vector<std::string> kFirstParts{"LampFoot", "BowlBasket", "InstrumentBody", "PlantPot", "FoodBase",
                                           "MaskFace"};

bool Starts(const std::string& name, const std::string& prefix) { return name.rfind(prefix, 0) == 0; }

// Below the world, where nothing else stands.
constexpr float kSheetDepth = -100;
constexpr int kColumns = 15;
constexpr float kCellWidth = 2.4f, kCellHeight = 2.6f;

class CraftPartsTest : public test::CraftedWorldFixture {
protected:
    struct Craft {
        std::string kind;  // the template
        ToolName tool;
        CraftInfoPtr record;
    };

    void SetUp() override {
        CraftedWorldFixture::SetUp();
        sheet = engine().CreateObject("Sheet");
        // A registry of its own (no location of the world knows it): crafts under it have a
        // saved place, so their spawners dress them as at a load and leave them where they are.
        sheet->AddComponent<DraggablesManager>();
        sheet->transform().SetPosition({engine::Camera::main()->transform().position().x, kSheetDepth, 0});
    }

    // A row of the sheet per kind, each at most kColumns wide.
    void StartKind() {
        if (column != 0) ++row;
        column = 0;
    }
    CraftedObject& Dress(const Craft& craft) {
        if (column == kColumns) StartKind();
        engine::Object* made = engine::Template::FromFile(craft.kind).Instantiate(&sheet->transform());
        if (!made) throw std::runtime_error("no template " + craft.kind);
        auto& object = *made->GetComponent<CraftedObject>();
        // Nine rows about the sheet's middle; a craft's feet are at the bottom of its cell.
        const engine::Vector2 feet =
            At(sheet->transform()) + engine::Vector2{(static_cast<float>(column) - (kColumns - 1) / 2.0f) * kCellWidth,
                                                     (4 - static_cast<float>(row)) * kCellHeight - 1.1f};
        made->transform().SetPosition(made->transform().position() + engine::Vector3{feet.x - LeftFoot(object).x,
                                                                                      feet.y - LeftFoot(object).y, 0});
        ++column;
        Spawner(craft.tool).LoadCraftFromInfo(&object, craft.record, nullptr);
        return object;
    }
    ToolCraftSpawner& Spawner(ToolName tool) {
        for (ToolCraftSpawner* spawner : engine().FindObjectsOfType<ToolCraftSpawner>())
            if (spawner->tool() == tool) return *spawner;
        throw std::runtime_error("no spawner of " + engine::EnumString(tool));
    }

    // The picture's outline, where it is drawn in the world.
    engine::PolygonCollider2D& Outline(const engine::SpriteRenderer& picture) {
        engine::Object* probe = engine().CreateObject("Outline");
        auto* outline = probe->AddComponent<engine::PolygonCollider2D>();
        const std::vector<std::vector<engine::Vector2>>& shapes = picture.sprite->physicsShapes;
        for (std::size_t path = 0; path < shapes.size(); ++path) {
            std::vector<engine::Vector2> world;
            for (const engine::Vector2 point : shapes[path])
                world.push_back(picture.transform().TransformPoint({point.x, point.y, 0}).XY());
            outline->SetPath(static_cast<int>(path), world);
        }
        probes.push_back(probe);
        return *outline;
    }

    // Each part overlaps the one part it joins, and the craft has one first part.
    void ExpectEveryPartJoined(const CraftedObject& craft) {
        std::vector<const engine::SpriteRenderer*> pictures;
        for (const engine::SpriteRenderer* picture : craft.object().GetComponentsInChildren<engine::SpriteRenderer>(false))
            if (picture->object().name() != "MagicStar") pictures.push_back(picture);
        std::string shown;
        for (const auto* picture : pictures) shown += " " + picture->sprite->name;
        SCOPED_TRACE(shown);
        int firsts = 0;
        for (const auto* part : pictures) {
            const std::string& name = part->sprite->name;
            ASSERT_FALSE(part->sprite->missing) << name;
            ASSERT_FALSE(part->flipX || part->flipY) << name;
            bool isFirst = false;
            for (const std::string& first : kFirstParts) isFirst = isFirst || Starts(name, first);
            if (isFirst) {
                ++firsts;
                continue;
            }
            const Join* join = nullptr;
            for (const Join& candidate : kJoins)
                if (Starts(name, candidate.part)) join = &candidate;
            ASSERT_NE(join, nullptr) << name << " joins nothing";
            std::vector<const engine::SpriteRenderer*> joined;
            for (const auto* other : pictures)
                if (Starts(other->sprite->name, join->joins)) joined.push_back(other);
            ASSERT_EQ(joined.size(), 1u) << name;
            EXPECT_TRUE(Outline(*part).IsTouching(Outline(*joined.front())))
                << name << " does not overlap " << joined.front()->sprite->name;
        }
        EXPECT_EQ(firsts, 1);
        for (engine::Object* probe : probes) engine().Destroy(probe);
        probes.clear();
    }

    // Ten places on the rim of what the parts sit on, as far out as a workshop keeps a part:
    // points of the sprite's own outline, in its local units.
    static std::vector<engine::Vector2> RimPlaces(const std::string& spriteName) {
        const engine::SpritePtr sprite = CraftsManager::Instance()->GetCraftSpriteByName(
            Starts(spriteName, "Plant") ? ToolName::Plant : Starts(spriteName, "Food") ? ToolName::Food : ToolName::Mask,
            spriteName);
        const std::vector<engine::Vector2>& rim = sprite->physicsShapes.at(0);
        std::vector<engine::Vector2> places;
        for (std::size_t n = 0; n < 10; ++n) places.push_back(rim[n * rim.size() / 10]);
        return places;
    }
    static Names TenOf(const Names& parts) {
        Names ten;
        for (std::size_t n = 0; n < 10; ++n) ten.push_back(parts[n % parts.size()]);
        return ten;
    }
    static Names Then(Names fixed, const Names& more) {
        fixed.insert(fixed.end(), more.begin(), more.end());
        return fixed;
    }

    engine::Object* sheet = nullptr;
    std::vector<engine::Object*> probes;
    int row = 0, column = 0;
};

TEST_F(CraftPartsTest, EveryPartOverlapsThePartItJoinsInEveryCombinationAndTheSheetShowsThem) {
    std::vector<std::vector<Craft>> kinds(5);
    for (const auto& foot : kLampFeet)
        for (const auto& middle : kLampMiddles)
            for (const auto& top : kLampTops) kinds[0].push_back({"CraftedLamp", ToolName::Lamp, Record({foot, middle, top})});
    for (const auto& basket : kBaskets)
        for (const auto& handle : kHandles)
            for (const auto& wheels : kWheels)
                kinds[1].push_back({"CraftedBowl", ToolName::Bowl, Record({basket, handle, wheels})});
    const std::vector<std::tuple<Type, const char*, const char*>> types{
        {Type::horns, "CraftedHorns", "InstrumentHorn"},
        {Type::strings, "CraftedStrings", "InstrumentStrings"},
        {Type::rattles, "CraftedRattles", "InstrumentRattle"}};
    for (const auto& [type, kind, part] : types)
        for (const auto& body : kBodies)
            for (const auto& sound : kSounds)
                kinds[2].push_back({kind, ToolName::Instrument, Instrument(type, {body, part, sound})});
    for (const auto& pot : kPots)
        for (const auto& body : kPlantBodies)
            kinds[3].push_back({"CraftedPlant", ToolName::Plant, Record(Then({pot, body}, TenOf(kFlowers)), RimPlaces(body))});
    for (const auto& base : kFoodBases)
        kinds[4].push_back({"CraftedFood", ToolName::Food, Record(Then({base}, TenOf(kToppings)), RimPlaces(base))});
    for (const auto& face : kFaces)
        kinds[4].push_back({"CraftedMask", ToolName::Mask, Record(Then({face}, TenOf(kLeaves)), RimPlaces(face))});

    int dressed = 0;
    for (const std::vector<Craft>& kind : kinds) {
        StartKind();
        for (const Craft& craft : kind) {
            ExpectEveryPartJoined(Dress(craft));
            ++dressed;
        }
    }
    EXPECT_EQ(dressed, 27 + 27 + 45 + 9 + 3 + 3);

    // The contact sheet: every craft above, in its parts' colours, without the world's buttons.
    engine().screen() = {1920, 1080};
    engine().FindObject("ButtonCanvas")->SetActive(false);
    engine::Camera& camera = *engine::Camera::main();
    camera.orthographicSize = 12.2f;
    camera.transform().SetPosition({sheet->transform().position().x, kSheetDepth, camera.transform().position().z});
    EXPECT_TRUE(test::LooksLikePicture(engine().GetService<engine::RenderService>()->DrawFrame(),
                                       test::ReferencePicture("CraftPartsSheet")));
}

}  // namespace
