/*
 * Checks how the display language is chosen at start and what a later choice stores. Preferences
 * have to be written before the manager is made, because it reads them as it starts. The
 * parameterised suite crosses stored choices with device languages, while the setting tests change
 * the language by name, restart or add a second manager and see what remains.
 */
#include <tuple>

#include <gmock/gmock.h>

#include "tests/support/LocalizationTables.h"

namespace {

using Languages = LocalizationManager::Languages;
// Position of Swedish in Languages, counted from 0; the restart test compares it with
// GetDisplayLanguageIndex().
constexpr int kSwedish = 7;

// Whether a choice is stored, the device's language, and the stored index.
using ChoiceCase = std::tuple<bool, std::string, int>;

class LanguageChoiceTest : public test::LocalizationFixture, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(LanguageChoiceTest, AStoredChoiceOfALanguageWinsOtherwiseTheDeviceDecidesAndEnglishIsTheFallback) {
    const auto& [isOverriding, device, stored] = GetParam();
    StorePreferences(isOverriding, stored);
    const LocalizationManager& localization = MakeLocalization(test::TwelveLanguageTable({"Hello"}), device);

    // A stored index counts only when the override is on and it names a language: on a German
    // device, override with 7 gives Swedish, override with 99 gives German and a log line, and 7
    // without override gives German in silence.
    const bool honoured = isOverriding && stored == kSwedish;
    const Languages fromDevice = device == "German" ? Languages::German
                                 : device == "Norwegian" ? Languages::Norwegian
                                                          : Languages::English;
    EXPECT_EQ(localization.displayLanguage(), honoured ? Languages::Swedish : fromDevice);
    EXPECT_EQ(localization.isOverridingDefaultLanguage(), honoured);
    EXPECT_EQ(engine::Log::Contains("is no language"), isOverriding && !honoured)
        << "an index outside the languages is told about, and then ignored";
    // The default of -100 is none of the stored values, so a missing entry can't pass for the
    // stored -1.
    EXPECT_EQ(engine().saves().Read("DisplayLanguageIndex", engine::SaveStore::DefaultFile, -100,
                                    engine::SaveSettings::Preferences()),
              stored)
        << "choosing at start writes nothing";
}

INSTANTIATE_TEST_SUITE_P(Choices, LanguageChoiceTest,
                         ::testing::Combine(::testing::Bool(), ::testing::Values("German", "Portuguese", "Norwegian"),
                                            ::testing::Values(kSwedish, 99, -1)),
                         [](const auto& info) {
                             const int stored = std::get<2>(info.param);
                             // Test names can't hold a minus sign, so true, German and -1 become
                             // "StoredGermanMinus1".
                             return std::string(std::get<0>(info.param) ? "Stored" : "NotStored") + std::get<1>(info.param) +
                                    (stored < 0 ? "Minus" + std::to_string(-stored) : std::to_string(stored));
                         });

class LanguageSettingTest : public test::LocalizationFixture {};

TEST_F(LanguageSettingTest, ARestartAfterChoosingSwedishShowsSwedishWhateverTheDevice) {
    LocalizationManager& first = MakeLocalization(test::TwelveLanguageTable({"Hello"}), "German");
    ASSERT_EQ(first.displayLanguage(), Languages::German);
    first.SetLanguage("Swedish");
    EXPECT_EQ(first.displayLanguage(), Languages::Swedish);
    EXPECT_EQ(first.GetText("Hello"), "Hello in Swedish");

    Restart();
    // A third language on the device shows that Swedish comes from the preferences.
    const LocalizationManager& next = MakeLocalization(test::TwelveLanguageTable({"Hello"}), "Japanese");
    EXPECT_EQ(next.displayLanguage(), Languages::Swedish);
    EXPECT_EQ(next.GetDisplayLanguageIndex(), kSwedish);
    EXPECT_TRUE(next.isOverridingDefaultLanguage());
}

TEST_F(LanguageSettingTest, ANameOfNoLanguageKeepsTheLanguageAndItsIndexButStoresTheOverride) {
    StorePreferences(false, 3);
    LocalizationManager& localization = MakeLocalization(test::TwelveLanguageTable({"Hello"}), "Finnish");
    localization.SetLanguage("Klingon");
    EXPECT_EQ(localization.displayLanguage(), Languages::Finnish);
    const auto preferences = engine::SaveSettings::Preferences();
    EXPECT_TRUE(engine().saves().Read("isOverridingDefaultLanguage", engine::SaveStore::DefaultFile, false, preferences));
    EXPECT_EQ(engine().saves().Read("DisplayLanguageIndex", engine::SaveStore::DefaultFile, -1, preferences), 3);
    EXPECT_TRUE(engine::Log::Contains("No display language named Klingon"));
}

TEST_F(LanguageSettingTest, ASecondManagerRemovesItselfAndTheFirstSurvivesSceneLoads) {
    LocalizationManager& first = MakeLocalization(test::TwelveLanguageTable({"Hello"}));
    // This table lacks "Hello", so finding that text later proves that the first manager still
    // answers with its own table.
    MakeLocalization(test::TwelveLanguageTable({"Other"}));
    Step();
    EXPECT_EQ(LocalizationManager::Instance(), &first);
    LoadSceneText("Elsewhere", R"({"objects": [{"name": "Thing"}]})", engine::LoadSceneMode::Single);
    ASSERT_EQ(LocalizationManager::Instance(), &first);
    EXPECT_EQ(first.GetText("Hello"), "Hello in English");
    EXPECT_EQ(engine().FindObjectsOfType<LocalizationManager>().size(), 1u);
}

}  // namespace
