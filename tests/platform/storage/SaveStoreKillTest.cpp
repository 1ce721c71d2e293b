// A writer process stores generation after generation of files in batches and is killed at random
// moments; every file it leaves must be whole: one generation's contents, never a mix or a stump.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "platform/storage/SaveStore.h"
#include "tests/platform/storage/SaveTestSpace.h"

namespace engine {
namespace {

constexpr int kFiles = 20;
constexpr int kKills = 15;
constexpr SaveSettings device = SaveSettings::Device();

std::string FileName(int file) { return "Object_" + std::to_string(file); }

// Each generation has its own filler, a few kilobytes long, and records its length.
std::string Filler(int generation) {
    return std::string(3000 + generation * 397 % 2000, static_cast<char>('a' + generation % 26));
}

void StoreGeneration(SaveStore& store, int generation) {
    const auto batch = store.BatchStores();
    for (int file = 0; file < kFiles; ++file) {
        const std::string name = FileName(file);
        const std::string filler = Filler(generation);
        store.Write("Generation", generation, name, SaveSettings::Cache());
        store.Write("Filler", filler, name, SaveSettings::Cache());
        store.Write("Length", static_cast<int>(filler.size()), name, SaveSettings::Cache());
        store.Store(name);
    }
}

// Runs in the forked child: says once its first batch of this run is on disk, then goes on until killed.
[[noreturn]] void WriteUntilKilled(const test::SaveTestSpace& space, int firstGeneration, int ready) {
    SaveStore store = space.OpenStore();
    for (int generation = firstGeneration;; ++generation) {
        StoreGeneration(store, generation);
        if (generation == firstGeneration) {
            const char done = 1;
            if (::write(ready, &done, 1) != 1) ::_exit(2);
        }
    }
}

struct Found {
    int oldest = 1 << 30, newest = 0;
};

// Every file is there, readable, and holds one generation whole, no older than the one before the kill.
Found CheckEveryFileWhole(const test::SaveTestSpace& space, int atLeast) {
    Found found;
    const SaveStore store = space.OpenStore();
    for (int file = 0; file < kFiles; ++file) {
        const std::string name = FileName(file);
        SCOPED_TRACE(name);
        const int generation = store.Read<int>("Generation", name, 0, device);
        EXPECT_GE(generation, atLeast);
        EXPECT_TRUE(store.Read<std::string>("Filler", name, std::string(), device) == Filler(generation))
            << "the filler is generation " << generation << "'s";
        EXPECT_EQ(store.Read<int>("Length", name, 0, device), static_cast<int>(Filler(generation).size()));
        found.oldest = std::min(found.oldest, generation), found.newest = std::max(found.newest, generation);
    }
    EXPECT_EQ(test::CountLog(Log::Level::Warning, "damaged"), 0);
    std::vector<std::string> expected;
    for (int file = 0; file < kFiles; ++file) expected.push_back(FileName(file));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(store.ListFiles(), expected) << "half-written temporary files are never listed";
    return found;
}

int TemporaryFilesLeft(const test::SaveTestSpace& space) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(space.saves))
        count += entry.path().extension() == ".tmp";
    return count;
}

TEST(SaveStoreKill, EveryFileIsWholeOldOrNewAfterTheWriterIsKilledAtRandomMoments) {
    const test::SaveTestSpace space;
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMicroseconds(0, 30000);
    int atLeast = 1;
    int killsInsideABatch = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            ::close(ready[0]);
            WriteUntilKilled(space, atLeast * 1000, ready[1]);
        }
        ::close(ready[1]);
        char done = 0;
        const bool started = ::read(ready[0], &done, 1) == 1;
        ::close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ::kill(writer, SIGKILL);
        int status = 0;
        ::waitpid(writer, &status, 0);
        ASSERT_TRUE(started) << "the writer stored its first batch";
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer was still writing when it was killed";
        const int leftBehind = TemporaryFilesLeft(space);
        const Found found = CheckEveryFileWhole(space, atLeast * 1000);
        // A kill between two batches would prove nothing; the writer spends nearly all its time inside one.
        killsInsideABatch += leftBehind > 0 || found.oldest != found.newest;
        if (HasFailure()) return;
        atLeast = found.newest / 1000 + 1;
    }
    EXPECT_GT(killsInsideABatch, 0);
}

}  // namespace
}  // namespace engine
