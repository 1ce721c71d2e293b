/*
 * Runs the same checks against each of the three save locations, since they share one interface
 * but differ in what they allow. A LocationCase carries the settings and the two expected
 * differences, and the tests compute their expectations from those flags. Seed hides that a device
 * value has to take a detour through the in-memory copy.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/storage/SaveStore.h"
#include "tests/platform/storage/SaveTestSpace.h"

namespace engine {
namespace {

using test::CountLog;

// The settings are passed to the store as they are, while the two flags only steer what the tests
// expect.
struct LocationCase {
    const char* name;
    SaveSettings settings;
    bool keepsWrites;  // the game writes here directly
    bool holdsFiles;   // FileExists and Delete apply
};

const LocationCase locationCases[] = {
    {"Device", SaveSettings::Device(), false, true},
    {"Cache", SaveSettings::Cache(), true, true},
    {"Preferences", SaveSettings::Preferences(), true, false},
};

class SaveStoreAtLocation : public testing::TestWithParam<LocationCase> {
protected:
    // Puts a value where the case reads; the device gets it the only way it can, through a stored copy.
    void Seed(std::string_view key, int value) {
        if (GetParam().settings.location != SaveLocation::Device) {
            store.Write(key, value, "Bench", GetParam().settings);
            return;
        }
        store.Write(key, value, "Bench", SaveSettings::Cache());
        ASSERT_TRUE(store.Store("Bench"));
        // Without this the value would also remain in memory, and a device read wrongly answered
        // from the copy would go unnoticed.
        ASSERT_TRUE(store.Delete("Bench", SaveSettings::Cache()));
    }

    test::SaveTestSpace space;
    SaveStore store = space.OpenStore();
};

TEST_P(SaveStoreAtLocation, WritesAreKeptOnlyWhereTheGameWrites) {
    const auto [name, settings, keepsWrites, holdsFiles] = GetParam();
    const Vector3 written{1, 2, 0}, fallback{9, 9, 9};

    store.Write("Bench_position", written, "Bench", settings);

    // For Device the write is refused, so the read gives {9, 9, 9}, the key is absent and exactly
    // one error is logged.
    EXPECT_EQ(store.Read<Vector3>("Bench_position", "Bench", fallback, settings), keepsWrites ? written : fallback);
    EXPECT_EQ(store.KeyExists("Bench_position", "Bench", settings), keepsWrites);
    EXPECT_EQ(CountLog(Log::Level::Error), keepsWrites ? 0 : 1);
    EXPECT_FALSE(std::filesystem::exists(space.saves / "Bench.json")) << "no write goes straight to a device file";
}

TEST_P(SaveStoreAtLocation, AbsentKeyGivesTheFallbackOrAWarnedEmptyValue) {
    const SaveSettings settings = GetParam().settings;
    Seed("Other", 1);

    // Bench was seeded with another key, while nothing was written under the name Nowhere; a
    // missing key must behave the same in both.
    for (const char* file : {"Bench", "Nowhere"}) {
        SCOPED_TRACE(file);
        // The exact counts below are per file, so lines from the previous round must go.
        Log::Clear();
        EXPECT_EQ(store.Read<Vector3>("Missing", file, Vector3{4, 5, 6}, settings), (Vector3{4, 5, 6}));
        EXPECT_EQ(CountLog(Log::Level::Warning), 0);
        // Without a fallback the caller gets an empty value and one warning that names the key;
        // the read with a fallback above stays silent.
        EXPECT_EQ(store.Read<Vector3>("Missing", file, settings), Vector3{});
        EXPECT_EQ(CountLog(Log::Level::Warning, "'Missing'"), 1);
        EXPECT_FALSE(store.KeyExists("Missing", file, settings));
    }
    // The failed reads must leave the seeded value in place.
    EXPECT_EQ(store.Read<int>("Other", "Bench", 0, settings), 1);
}

TEST_P(SaveStoreAtLocation, StoredValueOfAnotherTypeGivesTheFallbackWithAWarning) {
    const SaveSettings settings = GetParam().settings;
    Seed("Count", 3);

    EXPECT_EQ(store.Read<std::string>("Count", "Bench", "none", settings), "none");
    EXPECT_EQ(store.Read<std::vector<int>>("Count", "Bench", settings), std::vector<int>{});
    // Unlike a missing key, a wrong type is reported even when a fallback was given. Each read
    // asked for a different type, so each message appears once.
    EXPECT_EQ(CountLog(Log::Level::Warning, "has type int, not text"), 1);
    EXPECT_EQ(CountLog(Log::Level::Warning, "has type int, not intList"), 1);
    EXPECT_EQ(store.Read<int>("Count", "Bench", 0, settings), 3);
}

// One bad part refuses the whole value: a single infinity in a path, or one broken text in a list.
// A key that is not valid UTF-8 is refused as well, even with a plain int as its value.
TEST_P(SaveStoreAtLocation, ValuesAFileCannotHoldAreRefused) {
    const SaveSettings settings = GetParam().settings;
    const float notANumber = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    const struct {
        std::string key;
        SaveValue value;
    } refused[] = {
        {"Position", Vector3{notANumber, 0, 0}},
        {"Tint", Color{1, infinity, 1, 1}},
        {"Path", std::vector<Vector2>{{0, 0}, {0, -infinity}}},
        {"Label", std::string("\xFF")},
        {"Labels", std::vector<std::string>{"ok", "\xC3"}},
        {"Bad\xC3key", 1},
    };
    for (const auto& [key, value] : refused) {
        SCOPED_TRACE(key);
        Log::Clear();
        std::visit([&](const auto& typed) { store.Write(key, typed, "Bench", settings); }, value);
        EXPECT_FALSE(store.KeyExists(key, "Bench", settings));
        // Device refuses every write anyway, but there too a bad value must give one error, not
        // one for each reason.
        EXPECT_EQ(CountLog(Log::Level::Error, "is not written"), 1);
    }
}

TEST_P(SaveStoreAtLocation, FileExistsAndDeleteApplyToFilesOnly) {
    const auto [name, settings, keepsWrites, holdsFiles] = GetParam();
    Seed("Other", 1);
    // Drops whatever seeding logged, so the error count at the end covers only the calls below.
    Log::Clear();

    EXPECT_EQ(store.FileExists("Bench", settings), holdsFiles);
    EXPECT_EQ(store.Delete("Bench", settings), holdsFiles);
    EXPECT_FALSE(store.FileExists("Bench", settings));
    EXPECT_FALSE(store.Delete("Bench", settings));
    EXPECT_EQ(store.KeyExists("Other", "Bench", settings), !holdsFiles) << "preferences are never deleted";
    // For preferences the two FileExists and two Delete calls log one error each, which makes 4;
    // KeyExists is allowed there and adds none.
    EXPECT_EQ(CountLog(Log::Level::Error), holdsFiles ? 0 : 4);
}

// The case name becomes part of the test name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Locations, SaveStoreAtLocation, testing::ValuesIn(locationCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
