/*
 * Checks what a copy made from an engine::Template looks like when the template comes from a
 * component field, from FromFile, or from an object of the loaded scene. SetUp registers the
 * basket text first, and each test then loads a scene for the copies to join. References are
 * compared by address, because every copy holds objects of the same names. The journal shared by
 * all probes shows which lifecycle calls a copy has received so far.
 */
#include <set>

#include <gmock/gmock.h>

#include "platform/scene/Template.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Probe.h"
#include "tests/support/SceneTestKinds.h"

using ::testing::ElementsAre;
using test::EveryField;

namespace {

// The root points at its own child three ways: as an object, a transform and a component.
constexpr const char* kBasket = R"({"objects": [
  {"name": "Basket", "position": [1, 2, 0], "rotation": 30, "scale": [2, 2, 1],
   "components": [{"type": "EveryField", "objectRef": "Basket/Apple", "transformRef": "Basket/Apple",
                   "markerRef": "Basket/Apple"}],
   "children": [{"name": "Apple", "components": [{"type": "Marker", "label": "apple"},
                                                  {"type": "Probe", "label": "apple"}]}]}
]})";

class TemplateTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The journal is reached through a static call and outlives a single test, so it is
        // emptied here; the lifecycle test compares its whole contents.
        test::Probe::Journal().clear();
        engine().scenes().RegisterTemplateText("Basket", kBasket);
    }
    void RegisterComponents(engine::ComponentRegistry& registry) override {
        test::Probe::Register(registry);
        test::RegisterSceneTestKinds(registry);
    }

    // Requires a copy that carries EveryField, which is dereferenced unchecked. A missing Apple
    // ends only this helper, and the calling test carries on.
    static void ExpectPointsAtOwnApple(engine::Object& copy) {
        engine::Transform* apple = copy.transform().Find("Apple");
        ASSERT_NE(apple, nullptr);
        const auto& fields = *copy.GetComponent<EveryField>();
        EXPECT_EQ(fields.objectRef.Get(), &apple->object());
        EXPECT_EQ(fields.transformRef.Get(), apple);
        EXPECT_EQ(fields.markerRef.Get(), apple->object().GetComponent<test::Marker>());
    }
};

TEST_F(TemplateTest, CopyFromATemplateFieldHasTheTemplatesNameAndLocalValuesUnderItsParent) {
    engine::Scene* yard = LoadSceneText("Yard", R"({"objects": [
      {"name": "Holder", "position": [10, 0, 0], "rotation": 90},
      {"name": "Spawner", "components": [{"type": "EveryField", "templateField": {"template": "Basket"}}]}]})");
    const engine::Template& basket = yard->FindObject("Spawner")->GetComponent<EveryField>()->templateField;
    ASSERT_TRUE(basket.valid());
    EXPECT_EQ(basket.name(), "Basket");

    engine::Transform& holder = yard->FindObject("Holder")->transform();
    // Holder is moved and turned so that keeping the template's local values differs from keeping
    // its world values. If the world place were kept, the copy's local position would come out as
    // (2, 9, 0) and its rotation as -60, not the (1, 2, 0) and 30 expected below.
    engine::Object* copy = basket.Instantiate(&holder);

    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Basket");
    EXPECT_EQ(copy->transform().parent(), &holder);
    EXPECT_EQ(copy->scene(), yard);
    EXPECT_EQ(copy->transform().localPosition(), engine::Vector3(1, 2, 0));
    EXPECT_EQ(copy->transform().localRotation(), 30);
    EXPECT_EQ(copy->transform().localScale(), engine::Vector3(2, 2, 1));
    ExpectPointsAtOwnApple(*copy);
}

TEST_F(TemplateTest, EveryCopyOfATemplateFilePointsIntoItselfAndJoinsTheActiveScene) {
    engine::Scene* yard = LoadSceneText("Yard", R"({"objects": [{"name": "Ground"}]})");
    const engine::Template basket = engine::Template::FromFile("Basket");

    // Two copies are needed: a reference that led to the other copy's Apple would have the right
    // name and fail only the address comparison.
    engine::Object* first = basket.Instantiate();
    engine::Object* second = basket.Instantiate();

    ASSERT_NE(first, second);
    ExpectPointsAtOwnApple(*first);
    ExpectPointsAtOwnApple(*second);
    EXPECT_EQ(first->scene(), yard);
    // The exact list also fixes the order: loaded roots come first, then copies in the order they
    // were made.
    EXPECT_THAT(yard->GetRootObjects(), ElementsAre(yard->FindObject("Ground"), first, second));
}

TEST_F(TemplateTest, SceneObjectAsTemplatePointsInsideAtTheCopyAndOutsideAtTheOriginals) {
    engine::Scene* garden = LoadSceneText("Garden", R"({"objects": [
      {"name": "Sun", "components": [{"type": "Marker", "label": "sun"}]},
      {"name": "Bed", "children": [
        {"name": "Flower", "components": [{"type": "EveryField", "objectRef": "Bed/Flower/Petal", "markerRef": "Sun"}],
         "children": [{"name": "Petal"}]}]},
      {"name": "Factory", "components": [{"type": "EveryField", "templateField": "Bed/Flower"}]}]})");
    // The field names an object that lives in the scene, so there is an original Flower that the
    // copy's references could wrongly lead back to.
    const engine::Template& flower = garden->FindObject("Factory")->GetComponent<EveryField>()->templateField;
    ASSERT_TRUE(flower.valid());

    engine::Object* copy = flower.Instantiate();

    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Flower");
    const auto& fields = *copy->GetComponent<EveryField>();
    // Petal lies below Flower and was copied with it, so the reference moves to the new Petal. Sun
    // lies outside the copied branch, so markerRef still leads to the one Sun in the scene.
    EXPECT_EQ(fields.objectRef.Get(), &copy->transform().Find("Petal")->object());
    EXPECT_NE(fields.objectRef.Get(), garden->FindObject("Petal"));
    EXPECT_EQ(fields.markerRef.Get(), garden->FindObject("Sun")->GetComponent<test::Marker>());
}

TEST_F(TemplateTest, AnActiveCopyIsCreatedAndEnabledAtOnceAndStartsNextFrame) {
    LoadSceneText("Yard", R"({"objects": [{"name": "Ground"}]})");
    engine::Template::FromFile("Basket").Instantiate();
    // Apple holds the basket's only Probe, so a single instantiation gives exactly these two
    // entries. A Start entry here would mean that it ran before the next frame.
    EXPECT_THAT(test::Probe::Journal(), ElementsAre("apple.Awake", "apple.OnEnable"));
    Step();
    EXPECT_THAT(test::JournalWith("Start"), ElementsAre("apple.Start"));
}

TEST_F(TemplateTest, InstanceNumbersAreUniqueAcrossObjectsAndCopies) {
    LoadSceneText("Yard", R"({"objects": [{"name": "Ground", "children": [{"name": "Stone"}]}, {"name": "Sky"}]})");
    const engine::Template basket = engine::Template::FromFile("Basket");
    for (int i = 0; i < 3; ++i) basket.Instantiate();
    engine().CreateObject("Made");

    std::set<int> ids;
    int objects = 0;
    // Walks every scene, so that Made is counted whichever scene it joined.
    for (engine::Scene* scene : engine().AllScenes())
        for (const auto& o : scene->objects()) {
            ids.insert(o->GetInstanceID());
            ++objects;
        }
    // Yard has 3 objects (Ground, Stone, Sky), three copies add Basket and Apple each, and Made is
    // 1, giving 10. The set drops repeated numbers, so equal sizes mean that no number occurs
    // twice.
    EXPECT_EQ(objects, 3 + 3 * 2 + 1);
    EXPECT_EQ(static_cast<int>(ids.size()), objects);
}

}  // namespace
