/*
 * Checks how scenes are loaded, unloaded and replaced, and which scene an object belongs to.
 * Requests go into one queue that is worked through in later frames, so the tests make a request,
 * step the engine, and compare what was announced and in which frame. The fixture subscribes to
 * the three scene notifications and records each in two places: notes, stamped with the frame
 * number, and the probe journal, where it stands in sequence with the components' own calls. Other
 * tests cover objects that survive a replacement, destruction during an unload, moves between
 * scenes and lookups within one scene.
 */
#include <functional>

#include <gmock/gmock.h>

#include "tests/support/EngineFixture.h"
#include "tests/support/Probe.h"
#include "tests/support/SceneTestKinds.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

namespace {

// Runs a call once, from inside the update phase of the next frame.
class DuringUpdate : public engine::Component {
public:
    std::function<void()> call;

protected:
    void Update() override {
        // The member is emptied before the function runs, so the next frame finds nothing to call,
        // while the function taken out lives on until its call returns.
        if (call) std::exchange(call, nullptr)();
    }
};

// Takes another object down with it, as a manager tidying up its helpers would.
class DestroysPartner : public engine::Component {
public:
    engine::Ref<engine::Object> partner;

protected:
    // In the unload test the partner belongs to the same scene, so this call reaches an object
    // that is being destroyed anyway.
    void OnDestroy() override { object().engine().Destroy(partner); }
};

// The object is called Thing in every scene made here; only the probe's label tells the scenes
// apart in the journal.
std::string ProbeScene(const std::string& label) {
    return R"({"objects": [{"name": "Thing", "components": [{"type": "Probe", "label": ")" + label + R"("}]}]})";
}

int ErrorCount() {
    int errors = 0;
    for (const auto& line : engine::Log::Lines())
        if (line.level == engine::Log::Level::Error) ++errors;
    return errors;
}

class SceneLoadingTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        test::Probe::Journal().clear();
        auto& scenes = engine().scenes();
        // Subscribed under the fixture's own address, the key TearDown uses to remove all three
        // handlers.
        scenes.sceneLoaded.Subscribe(this, [this](engine::Scene& s, engine::LoadSceneMode) { Note("loaded " + s.name()); });
        scenes.sceneUnloading.Subscribe(this, [this](const std::string& name) { Note("unloading " + name); });
        scenes.sceneUnloaded.Subscribe(this, [this](const std::string& name) { Note("unloaded " + name); });
    }
    // The engine's shutdown unloads every scene; the notes must not follow it.
    void TearDown() override {
        auto& scenes = engine().scenes();
        scenes.sceneLoaded.Unsubscribe(this);
        scenes.sceneUnloading.Unsubscribe(this);
        scenes.sceneUnloaded.Unsubscribe(this);
        EngineFixture::TearDown();
    }
    void RegisterComponents(engine::ComponentRegistry& registry) override {
        test::Probe::Register(registry);
        test::RegisterSceneTestKinds(registry);
        // The field list lets scene text set partner, by the name of an object.
        registry.Register<DestroysPartner>("DestroysPartner",
                                           engine::FieldList<DestroysPartner>().Add("partner", &DestroysPartner::partner));
    }

    // Notifications as "frame N: what", and the same words in the probe journal for ordering.
    void Note(const std::string& what) {
        notes.push_back(At(engine().clock().frameCount(), what));
        test::Probe::Journal().push_back(what);
    }
    // Builds expected entries in the same form as Note, so the two can't drift apart: At(5,
    // "loaded A") gives "frame 5: loaded A".
    static std::string At(std::uint64_t frame, const std::string& what) {
        return "frame " + std::to_string(frame) + ": " + what;
    }

    // The name serves as both scene name and probe label, so scene A logs A.Awake, A.OnEnable and
    // so on.
    void RegisterProbeScenes(std::initializer_list<std::string> names) {
        for (const auto& name : names) engine().scenes().RegisterSceneText(name, ProbeScene(name));
    }

    // Lets `call` run inside the update phase of the next frame and returns that frame's number.
    std::uint64_t RunDuringNextUpdate(std::function<void()> call) {
        auto* caller = engine().CreateObject("Caller")->AddComponent<DuringUpdate>();
        caller->call = std::move(call);
        // Exactly one frame, in which the call runs. It is over before this function returns, so
        // callers may capture their locals by reference.
        Step();
        return engine().clock().frameCount();
    }

    // Tests that load scenes as part of their setup clear this first, so that only the requests
    // under test remain.
    std::vector<std::string> notes;
};

// The journal without the calls every frame repeats.
std::vector<std::string> WithoutFrameCalls(const std::vector<std::string>& journal) {
    std::vector<std::string> kept;
    for (const auto& entry : journal)
        if (entry.find(".Update") == std::string::npos && entry.find(".LateUpdate") == std::string::npos &&
            entry.find(".FixedUpdate") == std::string::npos)
            kept.push_back(entry);
    return kept;
}

TEST_F(SceneLoadingTest, LoadsRequestedInOneFrameCompleteOnePerFrameInRequestOrderFromTheNextFrame) {
    RegisterProbeScenes({"A", "B", "C"});
    std::shared_ptr<engine::AsyncOperation> a, b;
    // The requests come from the middle of a frame, as from game code, to show that even then the
    // frame in progress completes none of them. B and C are additive, so they don't replace A.
    const auto requestFrame = RunDuringNextUpdate([&] {
        a = engine().scenes().LoadSceneAsync("A");
        b = engine().scenes().LoadSceneAsync("B", engine::LoadSceneMode::Additive);
        engine().scenes().LoadScene("C", engine::LoadSceneMode::Additive);
    });
    EXPECT_THAT(notes, IsEmpty()) << "nothing completes in the frame of the request";
    EXPECT_EQ(a->progress(), 0.0f);
    EXPECT_FALSE(a->isDone());

    // One frame completes one request: A is finished while B hasn't even begun to show progress.
    Step();
    EXPECT_EQ(a->progress(), 1.0f);
    EXPECT_TRUE(a->isDone());
    EXPECT_EQ(b->progress(), 0.0f);
    EXPECT_FALSE(b->isDone());
    // B and C need two of these frames; the third shows that nothing more is announced once the
    // queue is empty.
    Step(3);
    EXPECT_EQ(b->progress(), 1.0f);
    EXPECT_TRUE(b->isDone());

    EXPECT_THAT(notes, ElementsAre(At(requestFrame + 1, "loaded A"), At(requestFrame + 2, "loaded B"),
                                   At(requestFrame + 3, "loaded C")));
    // A.Start comes before B.Awake, so each scene gets its first-frame calls in the very frame in
    // which it was loaded.
    EXPECT_THAT(WithoutFrameCalls(test::Probe::Journal()),
                ElementsAre("A.Awake", "A.OnEnable", "loaded A", "A.Start",  //
                            "B.Awake", "B.OnEnable", "loaded B", "B.Start",  //
                            "C.Awake", "C.OnEnable", "loaded C", "C.Start"));
}

TEST_F(SceneLoadingTest, UnloadsWaitTheirTurnInTheSameQueueAsLoads) {
    RegisterProbeScenes({"A", "B", "C"});
    LoadSceneText("A", ProbeScene("A"));
    notes.clear();
    // No mode is given, and B is added without replacing A: the unloading of A is noted only a
    // frame later, when its own request comes up.
    const auto loadB = engine().scenes().LoadSceneAsync("B");
    const auto unloadA = engine().scenes().UnloadSceneAsync("A");
    engine().scenes().LoadSceneAsync("C");
    // Read between frames, so the next Step is requestFrame + 1.
    const auto requestFrame = engine().clock().frameCount();

    Step();
    EXPECT_TRUE(loadB->isDone());
    EXPECT_EQ(unloadA->progress(), 0.0f);
    EXPECT_FALSE(unloadA->isDone());
    // The first of these frames unloads A, the second loads C. Both unload notices fall in the
    // same frame.
    Step(2);
    EXPECT_EQ(unloadA->progress(), 1.0f);

    EXPECT_THAT(notes, ElementsAre(At(requestFrame + 1, "loaded B"), At(requestFrame + 2, "unloading A"),
                                   At(requestFrame + 2, "unloaded A"), At(requestFrame + 3, "loaded C")));
}

TEST_F(SceneLoadingTest, UnloadingIsAnnouncedWhileTheObjectsExistAndUnloadedAfterTheyAreDestroyed) {
    LoadSceneText("A", ProbeScene("A"));
    engine::Ref<engine::Object> thing = engine().FindObject("Thing");
    // If the object had never been found, the reference would be empty from the start and
    // "unloaded: gone" would prove nothing.
    ASSERT_TRUE(thing);
    std::vector<std::string> seen;
    engine().scenes().sceneUnloading.Subscribe(this, [&](const std::string&) {
        seen.push_back(engine().FindObject("Thing") ? "unloading: found" : "unloading: missing");
    });
    // The journal must already contain A.OnDestroy at this point, so a handler of this
    // notification can rely on the destruction calls having been made.
    engine().scenes().sceneUnloaded.Subscribe(this, [&](const std::string&) {
        seen.push_back(thing ? "unloaded: still there" : "unloaded: gone");
        seen.push_back(test::JournalWith("A.OnDestroy").empty() ? "no destruction call" : "destruction call made");
    });

    engine().scenes().UnloadSceneAsync("A");
    StepUntilScenesSettled();

    EXPECT_THAT(seen, ElementsAre("unloading: found", "unloaded: gone", "destruction call made"));
    EXPECT_EQ(engine().scenes().GetSceneByName("A"), nullptr);
}

TEST_F(SceneLoadingTest, UnloadingAnAlreadyUnloadingSceneGivesOnePairOfNotifications) {
    LoadSceneText("A", ProbeScene("A"));
    // Lets the first-frame call happen before the journal is cleared; otherwise A.Start could turn
    // up in the exact list below.
    Step();
    test::Probe::Journal().clear();
    const auto first = engine().scenes().UnloadSceneAsync("A");
    // Made while the first request is still waiting. It must finish as well, but without
    // announcing anything again and without an error.
    const auto second = engine().scenes().UnloadSceneAsync("A");
    StepUntilScenesSettled();

    EXPECT_THAT(WithoutFrameCalls(test::Probe::Journal()),
                ElementsAre("unloading A", "A.OnDisable", "A.OnDestroy", "unloaded A"));
    EXPECT_TRUE(first->isDone());
    EXPECT_TRUE(second->isDone());
    EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(SceneLoadingTest, SingleLoadReplacesEveryLoadedSceneAndKeepsTheSurvivors) {
    LoadSceneText("A", R"({"objects": [
        {"name": "Kept", "dontDestroyOnLoad": true, "children": [{"name": "KeptChild"}]},
        {"name": "Lost"}]})");
    LoadSceneText("B", R"({"objects": [{"name": "Holder", "children": [{"name": "Asked"}]}]})");
    // Called on a child, this keeps the root, so Holder moves along with Asked. Kept reaches the
    // same result through its key in the scene text.
    engine().FindObject("Asked")->DontDestroyOnLoad();
    // The child is watched, not Kept itself, to show that the whole branch survives.
    engine::Ref<engine::Object> kept = engine().FindObject("KeptChild");
    engine::Ref<engine::Object> holder = engine().FindObject("Holder");
    engine::Ref<engine::Object> lost = engine().FindObject("Lost");
    engine().scenes().RegisterSceneText("C", ProbeScene("C"));
    notes.clear();

    engine().scenes().LoadScene("C", engine::LoadSceneMode::Single);
    StepUntilScenesSettled();

    // The replacement takes a single frame, and stepping stops with it, so the current number fits
    // all five notes: both old scenes go, in load order, before C is announced.
    const auto frame = engine().clock().frameCount();
    EXPECT_THAT(notes, ElementsAre(At(frame, "unloading A"), At(frame, "unloaded A"), At(frame, "unloading B"),
                                   At(frame, "unloaded B"), At(frame, "loaded C")));
    EXPECT_FALSE(lost);
    ASSERT_TRUE(kept);
    ASSERT_TRUE(holder) << "DontDestroyOnLoad keeps the root of the object it is called on";
    engine::Scene& survivors = engine().scenes().dontDestroyScene();
    EXPECT_EQ(kept->scene(), &survivors);
    EXPECT_EQ(holder->scene(), &survivors);
    // The scene that holds the survivors is not listed among the loaded ones.
    EXPECT_THAT(engine().scenes().LoadedScenes(), ElementsAre(engine().scenes().GetSceneByName("C")));
    EXPECT_EQ(engine().scenes().GetActiveScene()->name(), "C");
}

TEST_F(SceneLoadingTest, WhenTheActiveSceneUnloadsTheEarliestLoadedRemainingOneBecomesActive) {
    LoadSceneText("A", ProbeScene("A"));
    LoadSceneText("B", ProbeScene("B"));
    LoadSceneText("C", ProbeScene("C"));
    auto& scenes = engine().scenes();
    ASSERT_EQ(scenes.GetActiveScene()->name(), "A") << "the first loaded scene is active";
    // B is made active so that its unloading forces a new choice. A and C remain, and A was loaded
    // first.
    scenes.SetActiveScene(scenes.GetSceneByName("B"));

    scenes.UnloadSceneAsync("B");
    StepUntilScenesSettled();

    EXPECT_EQ(scenes.GetActiveScene()->name(), "A");
    // New objects go into the active scene, so this shows that the change has taken effect and not
    // just the name returned.
    EXPECT_EQ(engine().CreateObject("Fresh")->scene(), scenes.GetSceneByName("A"));
}

TEST_F(SceneLoadingTest, ObjectsDestroyedDuringTheirScenesUnloadAreDestroyedOnce) {
    LoadSceneText("A", R"({"objects": [
        {"name": "Leader", "components": [{"type": "DestroysPartner", "partner": "Partner"}]},
        {"name": "Partner", "components": [{"type": "Probe", "label": "partner"}]},
        {"name": "Thing", "components": [{"type": "Probe", "label": "thing"}]}]})");
    // Thing is destroyed by this handler just before the unload would do it, and Partner by
    // Leader's OnDestroy in the middle of it. Those are the two ways a second destruction call
    // could come about.
    engine().scenes().sceneUnloading.Subscribe(this, [this](const std::string&) {
        engine().Destroy(engine().FindObject("Thing"));
    });

    engine().scenes().UnloadSceneAsync("A");
    StepUntilScenesSettled();
    // Extra frames, so that a destruction still pending would have time to show.
    Step(2);

    // The order of the two is left open, but a repeated entry would fail the match.
    EXPECT_THAT(test::JournalWith("OnDestroy"), UnorderedElementsAre("partner.OnDestroy", "thing.OnDestroy"));
}

TEST_F(SceneLoadingTest, MissingSceneIsOneErrorAndChangesNothing) {
    LoadSceneText("A", ProbeScene("A"));
    notes.clear();
    engine::Ref<engine::Object> thing = engine().FindObject("Thing");

    // A Single load normally removes the loaded scenes, so the missing one has to be noticed
    // before anything is unloaded.
    engine().scenes().LoadScene("Nowhere", engine::LoadSceneMode::Single);
    StepUntilScenesSettled();

    EXPECT_EQ(engine::Log::Count("Scene not found: Nowhere"), 1);
    // The count above covers one message; this one makes sure that no other error came with it.
    EXPECT_EQ(ErrorCount(), 1);
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_TRUE(thing);
    EXPECT_EQ(engine().scenes().GetActiveScene()->name(), "A");
    EXPECT_EQ(engine().scenes().LoadedScenes().size(), 1u);
}

TEST_F(SceneLoadingTest, ReparentingUnderAnotherScenesObjectMovesTheWholeBranchThere) {
    engine::Scene* a = LoadSceneText("A", R"({"objects": [{"name": "Mover", "children": [{"name": "Kid"}]}]})");
    engine::Scene* b = LoadSceneText("B", R"({"objects": [{"name": "Host"}]})");
    engine::Ref<engine::Object> mover = a->FindObject("Mover");
    engine::Ref<engine::Object> kid = a->FindObject("Kid");

    // Kid is not touched directly; it changes scene because its parent does.
    mover->transform().SetParent(&b->FindObject("Host")->transform());
    EXPECT_EQ(mover->scene(), b);
    EXPECT_EQ(kid->scene(), b);
    EXPECT_EQ(a->FindObject("Kid"), nullptr);

    mover->transform().SetParent(nullptr);
    EXPECT_EQ(mover->scene(), b) << "losing the parent keeps the scene";
    // Mover entered B after Host was there, but it is older, as scene A was loaded first. Roots
    // are sorted by age, not by arrival.
    EXPECT_THAT(b->GetRootObjects(), ElementsAre(mover.Get(), b->FindObject("Host")))
        << "roots in creation order";

    // Both objects came from A's text, yet they go with B: the scene an object is in now decides,
    // not the one that created it.
    engine().scenes().UnloadSceneAsync("B");
    StepUntilScenesSettled();
    EXPECT_FALSE(mover);
    EXPECT_FALSE(kid);
}

TEST_F(SceneLoadingTest, SceneLookupsStayInsideTheirScene) {
    engine::Scene* a = LoadSceneText("A", R"({"objects": [
        {"name": "First", "children": [{"name": "Nested"}]},
        {"name": "Twin", "active": false, "components": [{"type": "Marker", "label": "a"}]},
        {"name": "Last"}]})");
    engine::Scene* b = LoadSceneText("B", R"({"objects": [
        {"name": "Twin", "components": [{"type": "Marker", "label": "b"}]},
        {"name": "OnlyInB"}]})");

    std::vector<std::string> roots;
    for (engine::Object* o : a->GetRootObjects()) roots.push_back(o->name());
    // Nested is missing because only roots are listed; the lookup at the end of the test shows
    // that it can still be found by name.
    EXPECT_THAT(roots, ElementsAre("First", "Twin", "Last"));
    EXPECT_EQ(a->FindObject("OnlyInB"), nullptr);
    ASSERT_NE(a->FindObject("Twin"), nullptr) << "inactive objects are found too";
    EXPECT_EQ(a->FindObject("Twin")->GetComponent<test::Marker>()->label, "a");
    EXPECT_EQ(b->FindObject("Twin")->GetComponent<test::Marker>()->label, "b");
    EXPECT_NE(a->FindObject("Nested"), nullptr);
}

TEST_F(SceneLoadingTest, ExtraLoadFramesHoldALoadAtTheHeadOfTheQueueWithItsProgressRisingBelowOne) {
    RegisterProbeScenes({"Slow", "After"});
    // With 3 extra frames a load takes 4, and progress moves by a quarter each: 0.25, 0.5, 0.75,
    // then 1 in the frame that completes it. Quarters are exact as floats, so plain equality
    // works.
    engine().scenes().SetExtraLoadFrames(3);
    std::shared_ptr<engine::AsyncOperation> slow, after;
    RunDuringNextUpdate([&] {
        slow = engine().scenes().LoadSceneAsync("Slow");
        after = engine().scenes().LoadSceneAsync("After");
    });
    std::vector<float> seen;
    for (int frame = 0; frame < 3; ++frame) {
        Step();
        seen.push_back(slow->progress());
    }
    EXPECT_THAT(seen, ElementsAre(0.25f, 0.5f, 0.75f));
    EXPECT_FALSE(slow->isDone());
    EXPECT_THAT(notes, IsEmpty()) << "the later load waits behind it";
    Step();
    EXPECT_TRUE(slow->isDone());
    EXPECT_EQ(slow->progress(), 1.0f);
    // After only moves to the head of the queue now, so it can't finish in the same frame as Slow.
    EXPECT_FALSE(after->isDone());
}

}  // namespace
