/*
 * Tests that CloseGame stores the game's state through one application pause, and that this
 * happens before the scene is torn down. Two Keeper components in a small scene record their
 * pause, disable and destroy calls in a shared journal, along with what their files hold at the
 * pause. The tests compare that journal, the inodes of the files and the values on disk. They
 * cover a plain close, a close after or during a pause, and signals that arrive meanwhile.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/save/SaveBehaviour.h"
#include "game/GameClose.h"
#include "platform/app/Engine.h"
#include "platform/scene/ComponentRegistry.h"
#include "tests/support/EngineFixture.h"

namespace {

using ::testing::ElementsAre;

// Keeps one number, stored by the application pause like every saved object, and writes what
// happens to it, with what its device file holds at the pause, into one journal.
class Keeper : public SaveBehaviour {
public:
    // Static because the entries must outlive the Keepers: the first test reads the journal after
    // Restart has destroyed them. SetUp clears it, or entries of an earlier test would remain.
    static std::vector<std::string>& Journal() {
        static std::vector<std::string> journal;
        return journal;
    }
    // What the device file holds now, read from the disk: -1 when it holds nothing readable.
    static int OnDisk(const std::filesystem::path& file, const std::string& key) {
        std::ifstream in(file);
        // With exceptions off, a missing or broken file parses to a discarded value, which is not
        // an object and so gives -1.
        const auto text = nlohmann::json::parse(in, nullptr, false);
        if (!text.is_object() || !text.contains(key)) return -1;
        return text[key].value("value", -1);
    }

    int value = 0;
    std::filesystem::path folder;
    std::function<void()> duringPause;

    void Keep(int v) {
        value = v;
        CacheState();
    }
    int OnDisk() const { return OnDisk(folder / (fileName + ".json"), Key()); }
    void CacheCurrentState() override { object().engine().saves().Write(Key(), value, fileName, cacheFile); }

protected:
    // The base class runs first, so the disk value in the journal shows whether its store had
    // reached the file by the time it returned. The hook runs last, after this Keeper's own entry
    // is made.
    void OnApplicationPause(bool paused) override {
        SaveBehaviour::OnApplicationPause(paused);
        Journal().push_back(name() + (paused ? " pause, on disk " + std::to_string(OnDisk()) : " resume"));
        if (paused && duringPause) duringPause();
    }
    void OnDisable() override {
        SaveBehaviour::OnDisable();
        Journal().push_back(name() + " disable");
    }
    void OnDestroy() override { Journal().push_back(name() + " destroy"); }

private:
    // A fileName of First gives First_value, the key the tests read back.
    std::string Key() const { return fileName + "_value"; }
};

class GameCloseTest : public test::EngineFixture {
protected:
    void RegisterComponents(engine::ComponentRegistry& registry) override { registry.Register<Keeper>("Keeper"); }
    void SetUp() override {
        EngineFixture::SetUp();
        Keeper::Journal().clear();
        auto* scene = LoadSceneText("Room", R"({"objects": [{"name": "First", "components": [{"type": "Keeper"}]},
                                                             {"name": "Second", "components": [{"type": "Keeper"}]}]})");
        first = scene->FindObject("First")->GetComponent<Keeper>();
        second = scene->FindObject("Second")->GetComponent<Keeper>();
        first->folder = second->folder = saveFolder();
    }
    void TearDown() override {
        // The editor flag is static and would otherwise stay on for the tests that follow.
        engine::Log::SetEditor(false);
        EngineFixture::TearDown();
    }
    // The file's identity: every store writes a new file and renames it over the old one.
    ino_t Inode(const std::string& name) const {
        struct stat info {};
        return stat((saveFolder() / (name + ".json")).c_str(), &info) == 0 ? info.st_ino : 0;
    }

    Keeper* first = nullptr;
    Keeper* second = nullptr;
};

TEST_F(GameCloseTest, EveryStoreOfThePauseIsOnDiskBeforeTheGameIsTornDown) {
    first->Keep(3);
    second->Keep(5);
    CloseGame(engine());
    // Restart brings the teardown, whose disable and destroy entries must come after both pauses.
    // It also gives a new engine, so the reads below have to find the values in the files. The
    // pointers first and second must not be used after it.
    Restart();
    EXPECT_THAT(Keeper::Journal(), ElementsAre("First pause, on disk 3", "Second pause, on disk 5", "First disable",
                                               "First destroy", "Second disable", "Second destroy"));
    EXPECT_EQ(engine().saves().Read("First_value", "First", -1, engine::SaveSettings::Device()), 3) << "the next run";
    EXPECT_EQ(engine().saves().Read("Second_value", "Second", -1, engine::SaveSettings::Device()), 5);
}

TEST_F(GameCloseTest, AGameMinimisedBeforeTheCloseHasStoredAndIsNotStoredAgain) {
    engine::Log::SetEditor(true);
    first->Keep(4);
    engine().SetApplicationPaused(true);
    const ino_t stored = Inode("First");
    // Inode returns 0 when the file is missing. Without this check, two missing files would pass
    // as the same file below.
    ASSERT_NE(stored, 0u);
    CloseGame(engine());
    CloseGame(engine());
    EXPECT_EQ(Inode("First"), stored) << "written once";
    EXPECT_EQ(engine::Log::Count("Saving object state First"), 1);
    // Second was given no value to keep, so its file holds nothing and its entry shows -1. Two
    // entries in all mean that neither close paused again.
    EXPECT_THAT(Keeper::Journal(), ElementsAre("First pause, on disk 4", "Second pause, on disk -1"));
}

TEST_F(GameCloseTest, ACloseFromInsideThePauseIsNoSecondPause) {
    engine::Log::SetEditor(true);
    first->Keep(6);
    // The hook closes the game again while First is still inside its pause. A second pause from
    // there would add another First entry to the journal.
    first->duringPause = [this] { CloseGame(engine()); };
    CloseGame(engine());
    EXPECT_THAT(Keeper::Journal(), ElementsAre("First pause, on disk 6", "Second pause, on disk -1"));
    EXPECT_EQ(engine::Log::Count("Saving object state First"), 1);
}

// SDL turns SIGINT and SIGTERM into its quit event and carries on; a second one during the
// stores must end the process instead, and the atomic stores leave every file whole.
TEST_F(GameCloseTest, ASecondSignalDuringTheStoresEndsTheProcessAtOnceWithEveryFileWhole) {
    // The fast style forks and runs the statement straight away, so the child has the scene and
    // the kept values as they stand here.
    GTEST_FLAG_SET(death_test_style, "fast");
    int old = 0;
    for (const int signal : {SIGINT, SIGTERM}) {
        first->Keep(++old);
        second->Keep(old);
        // This pause puts the old number in both files. The resume is needed because a game that
        // is already paused is not stored again on close. In the first round the files hold 1 and
        // the Keepers 2 when the child starts; in the second they hold 2 and 3.
        engine().SetApplicationPaused(true);
        engine().SetApplicationPaused(false);
        first->Keep(old + 1);
        second->Keep(old + 1);
        // The child stores First, then raises the signal before Second has its turn. The empty
        // handler would swallow that signal, so dying of it proves that CloseGame has replaced the
        // handler by then. The hook and the handler are set in the child only, which leaves the
        // parent ready for the next round.
        EXPECT_EXIT(
            {
                std::signal(signal, [](int) {});  // as SDL's handler: only noted for the event loop
                first->duringPause = [signal] { std::raise(signal); };
                CloseGame(engine());
            },
            ::testing::KilledBySignal(signal), "");
        EXPECT_EQ(Keeper::OnDisk(saveFolder() / "First.json", "First_value"), old + 1) << "stored before the signal";
        EXPECT_EQ(Keeper::OnDisk(saveFolder() / "Second.json", "Second_value"), old) << "never reached: the old file";
        // A store cut off halfway would leave its new file under another extension.
        for (const auto& entry : std::filesystem::directory_iterator(saveFolder()))
            EXPECT_EQ(entry.path().extension(), ".json") << entry.path();
    }
}

TEST_F(GameCloseTest, ASignalTheProcessIgnoresStaysIgnored) {
    const auto before = std::signal(SIGINT, SIG_IGN);
    CloseGame(engine());
    // std::signal returns the handler it replaces, so this one call reads what CloseGame left and
    // puts the earlier handler back for later tests.
    EXPECT_EQ(std::signal(SIGINT, before), SIG_IGN);
}

}  // namespace
