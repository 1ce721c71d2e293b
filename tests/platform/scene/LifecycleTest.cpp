/*
 * Checks in what order and in which frame components get their creation, enabling, first-frame,
 * update, disabling and destruction calls. The tests build objects from JSON scene text or in
 * code, step the engine, and usually compare the probe journal, a shared list of "label.Call"
 * entries, with an exact sequence. Many clear the journal after setup, so that what remains comes
 * from the action under test alone. Later tests cover application pause and focus, as seen by
 * components, services and the clock, and a component that counts its children from inside its own
 * creation call.
 */
#include <gmock/gmock.h>

#include "platform/scene/Template.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Probe.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Counts, in its creation call, the active probes below its object.
class ChildCounter : public engine::Component {
public:
    // No count can be -1, so a creation call that never ran can be told from one that found no
    // probes.
    int probesSeen = -1;
    void Awake() override { probesSeen = static_cast<int>(object().GetComponentsInChildren<test::Probe>().size()); }
};

class LifecycleTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The journal is reached through the class and shared by all probes, so entries left by an
        // earlier test would spoil the exact lists compared here.
        test::Probe::Journal().clear();
    }
    // Scene text refers to component kinds by these names, so each kind a test loads from text has
    // to be registered here.
    void RegisterComponents(engine::ComponentRegistry& registry) override {
        test::Probe::Register(registry);
        registry.Register<ChildCounter>("ChildCounter");
    }
};

// Walked depth first this gives a1, a2, child, b: an object's own components, then its children,
// then the next root. The next two tests expect their calls in that order.
constexpr const char* kTwoObjects = R"({"objects": [
  {"name": "A", "components": [{"type": "Probe", "label": "a1"}, {"type": "Probe", "label": "a2"}],
   "children": [{"name": "Child", "components": [{"type": "Probe", "label": "child"}]}]},
  {"name": "B", "components": [{"type": "Probe", "label": "b"}]}
]})";

TEST_F(LifecycleTest, FileObjectsAreCreatedAndEnabledInFileOrderBeforeTheLoadedNotification) {
    // The handler writes to the probes' own journal, so its position there shows that it ran after
    // all their calls. The key passed first is what the Unsubscribe at the end uses to remove it.
    engine().scenes().sceneLoaded.Subscribe(this, [](engine::Scene& s, engine::LoadSceneMode) {
        test::Probe::Journal().push_back("loaded " + s.name());
    });
    LoadSceneText("Two", kTwoObjects);
    // Awake and OnEnable come as a pair for each component: a1 is already enabled when a2 is
    // created. An Awake therefore can't rely on a later component having had its own.
    EXPECT_THAT(test::Probe::Journal(),
                ElementsAre("a1.Awake", "a1.OnEnable", "a2.Awake", "a2.OnEnable", "child.Awake", "child.OnEnable",
                            "b.Awake", "b.OnEnable", "loaded Two"));
    engine().scenes().sceneLoaded.Unsubscribe(this);
}

TEST_F(LifecycleTest, FirstFrameCallComesAtTheStartOfTheNextUpdatePhaseThenUpdatesInCreationOrder) {
    LoadSceneText("Two", kTwoObjects);
    test::Probe::Journal().clear();
    Step();
    EXPECT_THAT(test::JournalWith("Start"), ElementsAre("a1.Start", "a2.Start", "child.Start", "b.Start"));
    const auto& journal = test::Probe::Journal();
    const auto lastStart = std::find(journal.begin(), journal.end(), "b.Start");
    const auto firstUpdate = std::find(journal.begin(), journal.end(), "a1.Update");
    // An absent entry gives end(), so a missing a1.Update would pass here; the exact list that
    // follows is what rules that out.
    EXPECT_LT(lastStart, firstUpdate);
    // The filter text "Update" also matches "LateUpdate", so this one list proves that the last
    // Update comes before the first LateUpdate.
    EXPECT_THAT(test::JournalWith("Update"),
                ElementsAre("a1.Update", "a2.Update", "child.Update", "b.Update", "a1.LateUpdate", "a2.LateUpdate",
                            "child.LateUpdate", "b.LateUpdate"));
    test::Probe::Journal().clear();
    Step();
    EXPECT_THAT(test::JournalWith("Start"), IsEmpty());
}

TEST_F(LifecycleTest, UpdateOrderFollowsSceneLoadOrderThenCreationOrder) {
    LoadSceneText("First", R"({"objects": [{"name": "X", "components": [{"type": "Probe", "label": "x"}]}]})");
    LoadSceneText("Second", R"({"objects": [{"name": "Y", "components": [{"type": "Probe", "label": "y"}]}]})");
    // An object made later but moved into the first scene still updates after the first scene's older objects.
    engine::Object* late = engine().CreateObject("Late");
    // The callback runs before the creation call, which is why a label set here already appears in
    // the probe's Awake entry.
    late->AddComponent<test::Probe>([](test::Probe& p) { p.label = "late"; });
    // Taking a parent from another scene moves the object there. By creation alone the order would
    // be x, y, late; membership of the first scene puts late before y.
    late->transform().SetParent(&engine().scenes().GetSceneByName("First")->FindObject("X")->transform());
    // This frame uses up the first-frame calls, so the one measured below is an ordinary frame.
    Step();
    test::Probe::Journal().clear();
    Step();
    // The leading dot matters: ".Update" does not match "x.LateUpdate".
    EXPECT_THAT(test::JournalWith(".Update"), ElementsAre("x.Update", "late.Update", "y.Update"));
}

TEST_F(LifecycleTest, ObjectDeactivatedRightAfterCreationStillGotCreationAndEnabling) {
    LoadSceneText("T", R"({"objects": [{"name": "Template", "active": false,
        "components": [{"type": "Probe", "label": "copy"}]},
        {"name": "Holder", "components": [{"type": "Probe", "label": "holder"}]}]})");
    engine::Scene* scene = engine().scenes().GetSceneByName("T");
    // The inactive template's probe is also labelled "copy". Its creation call must not have run
    // by now, or the check for copy.Awake below could be met by the wrong probe.
    ASSERT_THAT(test::JournalWith("copy.Awake"), IsEmpty());

    engine::Object* copy = engine().CreateObject("Copy");
    copy->AddComponent<test::Probe>([](test::Probe& p) { p.label = "copy"; });
    // AddComponent has already made the creation and enabling calls on this active object, so
    // switching it off has an OnDisable to deliver. The first-frame call was still pending and is
    // never made while the object stays inactive.
    copy->SetActive(false);
    EXPECT_THAT(test::Probe::Journal(), testing::Contains("copy.Awake"));
    EXPECT_THAT(test::JournalWith("copy.OnDisable"), ElementsAre("copy.OnDisable"));
    Step(2);
    EXPECT_THAT(test::JournalWith("copy.Start"), IsEmpty());
    EXPECT_NE(scene, nullptr);
}

TEST_F(LifecycleTest, InactiveObjectIsCreatedAtItsFirstActivationAndStartsOnTheNextFrame) {
    LoadSceneText("T", R"({"objects": [{"name": "Sleeper", "active": false,
        "components": [{"type": "Probe", "label": "s"}],
        "children": [{"name": "Kid", "components": [{"type": "Probe", "label": "k"}]}]}]})");
    Step(2);
    EXPECT_THAT(test::Probe::Journal(), IsEmpty());

    engine::Object* sleeper = engine().scenes().GetSceneByName("T")->FindObject("Sleeper");
    // Activation makes the calls at once, without waiting for a frame, and reaches Kid too: its
    // own switch was on all along, and only its parent kept it inactive.
    sleeper->SetActive(true);
    EXPECT_THAT(test::Probe::Journal(), ElementsAre("s.Awake", "s.OnEnable", "k.Awake", "k.OnEnable"));
    test::Probe::Journal().clear();
    Step();
    EXPECT_THAT(test::JournalWith("Start"), ElementsAre("s.Start", "k.Start"));

    // The journal was cleared after the first activation, so an Awake found after this off-and-on
    // could only be a second one.
    sleeper->SetActive(false);
    sleeper->SetActive(true);
    EXPECT_THAT(test::JournalWith("Awake"), IsEmpty()) << "creation runs once per lifetime";
}

// The object is already inactive when p's Awake returns, so p gets no OnEnable, and q, next in
// line on the same object, is not even created.
TEST_F(LifecycleTest, DeactivatingInsideCreationSkipsEnabling) {
    LoadSceneText("T", R"({"objects": [{"name": "Shy",
        "components": [{"type": "Probe", "label": "p", "deactivateInAwake": true}, {"type": "Probe", "label": "q"}]}]})");
    EXPECT_THAT(test::Probe::Journal(), ElementsAre("p.Awake"));
    EXPECT_FALSE(engine().scenes().GetSceneByName("T")->FindObject("Shy")->activeInHierarchy());
}

TEST_F(LifecycleTest, ComponentSwitchCallsEnableAndDisableOnlyWhileActive) {
    engine::Object* o = engine().CreateObject("O");
    auto* p = o->AddComponent<test::Probe>([](test::Probe& probe) { probe.label = "p"; });
    // This makes the only OnDisable call. Switching the object off next adds none, because the
    // component is already disabled, and enabling the component on an inactive object makes no
    // call until the object itself comes back.
    p->SetEnabled(false);
    o->SetActive(false);
    p->SetEnabled(true);
    EXPECT_THAT(test::Probe::Journal(), ElementsAre("p.Awake", "p.OnEnable", "p.OnDisable"));
    o->SetActive(true);
    EXPECT_THAT(test::Probe::Journal().back(), "p.OnEnable");
    EXPECT_TRUE(p->isActiveAndEnabled());
}

TEST_F(LifecycleTest, DestructionIsDeferredToTheEndOfTheFrameAndClearsReferences) {
    engine::Object* parent = engine().CreateObject("Parent");
    parent->AddComponent<test::Probe>([](test::Probe& p) { p.label = "parent"; });
    engine::Object* child = engine().CreateObject("Child", &parent->transform());
    auto* childProbe = child->AddComponent<test::Probe>([](test::Probe& p) { p.label = "child"; });
    // A Ref turns false once its target is destroyed, so it can still be tested afterwards, when
    // the raw pointers must no longer be used.
    engine::Ref<engine::Object> parentRef = parent;
    engine::Ref<test::Probe> childRef = childProbe;
    Step();

    // Destroy only marks the object. The raw pointer stays usable up to the end of the next Step,
    // which carries out the destruction, children included.
    engine().Destroy(parent);
    EXPECT_TRUE(parentRef) << "still there until the frame ends";
    EXPECT_TRUE(parent->IsBeingDestroyed());
    test::Probe::Journal().clear();
    Step();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_TRUE(childRef.IsDestroyed());
    // A superset match, since the probes may also log ordinary frame calls in this frame; it does
    // not fix the order of the four entries.
    EXPECT_THAT(test::Probe::Journal(), testing::IsSupersetOf({"parent.OnDisable", "child.OnDisable",
                                                                "parent.OnDestroy", "child.OnDestroy"}));
    EXPECT_EQ(engine().FindObject("Child"), nullptr);
}

TEST_F(LifecycleTest, ApplicationPauseAndFocusReachEveryActiveComponent) {
    engine::Object* awake = engine().CreateObject("Awake");
    awake->AddComponent<test::Probe>([](test::Probe& p) { p.label = "on"; });
    engine::Object* asleep = engine().CreateObject("Asleep");
    asleep->AddComponent<test::Probe>([](test::Probe& p) { p.label = "off"; });
    asleep->SetActive(false);
    test::Probe::Journal().clear();
    engine().SetApplicationFocus(false);
    engine().SetApplicationPaused(true);
    // Repeating the current state is no change, so it must not add a second on.Pause.
    engine().SetApplicationPaused(true);
    engine().SetApplicationPaused(false);
    EXPECT_THAT(test::Probe::Journal(), ElementsAre("on.Blur", "on.Pause", "on.Resume"));
}

TEST_F(LifecycleTest, ServicesHearEveryChangeOfApplicationPause) {
    struct PauseRecorder : engine::EngineService {
        std::vector<bool> heard;
        void ApplicationPaused(bool paused) override { heard.push_back(paused); }
    };
    // The engine takes ownership of the service; the returned pointer is kept only to read what it
    // heard.
    auto* recorder = engine().AddService(std::make_unique<PauseRecorder>());
    engine().SetApplicationPaused(true);
    engine().SetApplicationPaused(true);
    engine().SetApplicationPaused(false);
    EXPECT_THAT(recorder->heard, ElementsAre(true, false));
}

TEST_F(LifecycleTest, NoFrameRunsWhileTheApplicationIsPausedButRealTimeGoesOn) {
    engine::Object* o = engine().CreateObject("O");
    o->AddComponent<test::Probe>([](test::Probe& p) { p.label = "o"; });
    Step();
    const auto frames = engine().clock().frameCount();
    engine().SetApplicationPaused(true);
    test::Probe::Journal().clear();
    StepSeconds(2);
    EXPECT_EQ(engine().clock().frameCount(), frames);
    EXPECT_THAT(test::JournalWith("Update"), IsEmpty());
    // One frame of 1/30 s ran before the pause and 2 s passed during it, so real time reads about
    // 2.033 s although the frame count stood still.
    EXPECT_NEAR(engine().clock().realtimeSinceStartup(), 2.0 + 1.0 / 30, 1e-9);
}

}  // namespace

namespace {

// ACTIVE stands without quotes because a JSON boolean takes its place; until then the text is not
// valid JSON.
constexpr const char* kCounterOverChildren = R"({"objects": [
  {"name": "Parent", "active": ACTIVE, "components": [{"type": "ChildCounter"}], "children": [
    {"name": "On", "components": [{"type": "Probe"}]},
    {"name": "Deeper", "children": [{"name": "AlsoOn", "components": [{"type": "Probe"}]}]},
    {"name": "Off", "active": false, "components": [{"type": "Probe"}]}]}
]})";

std::string CounterScene(bool active) {
    std::string text = kCounterOverChildren;
    // The search is case sensitive, so it passes over the lower-case "active" keys and finds the
    // placeholder, which is 6 characters long.
    text.replace(text.find("ACTIVE"), 6, active ? "true" : "false");
    return text;
}

// A creation call that looks among its children already sees those that become active with it,
// whether the object arrives with its file or is switched on later.
TEST_F(LifecycleTest, CreationCallSeesTheChildrenThatBecomeActiveWithTheObject) {
    LoadSceneText("Loaded", CounterScene(true));
    // On and AlsoOn make 2. Off is left out because its own switch is off, whatever its parent
    // does.
    EXPECT_EQ(engine().FindObject("Parent")->GetComponent<ChildCounter>()->probesSeen, 2);

    // The first scene has a Parent too, so this one is looked up in its own scene, where inactive
    // objects are found as well.
    engine::Object* later = LoadSceneText("Later", CounterScene(false), engine::LoadSceneMode::Additive)->FindObject("Parent");
    later->SetActive(true);
    EXPECT_EQ(later->GetComponent<ChildCounter>()->probesSeen, 2);
}

}  // namespace
