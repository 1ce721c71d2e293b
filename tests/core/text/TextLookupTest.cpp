/*
 * Tests how LocalizationManager turns a tab-separated table into texts, on small tables written in
 * the tests. The device language given to the fixture decides which column GetText reads until
 * SetDisplayLanguage changes it, while GetHyperlink keeps to the English column. The grid tests
 * call getCSVGrid directly to fix the grid's shape and its size limit, and the last test loads a
 * manager that has no table.
 */
#include <gmock/gmock.h>

#include "platform/log/Log.h"
#include "platform/text/ArabicShaping.h"
#include "tests/support/LocalizationTables.h"

namespace {

using ::testing::ElementsAre;
using Languages = LocalizationManager::Languages;

class TextLookupTest : public test::LocalizationFixture {};

TEST_F(TextLookupTest, TextComesFromTheDisplayLanguagesColumnAndTheLinkFromTheEnglishOne) {
    LocalizationManager& localization = MakeLocalization(test::TwelveLanguageTable({"Hello", "Link"}), "Russian");
    EXPECT_EQ(localization.GetText("Hello"), "Hello in Russian");
    EXPECT_EQ(localization.GetHyperlink("Link"), "Link in English");
    localization.SetDisplayLanguage(Languages::Japanese);
    EXPECT_EQ(localization.GetText("Hello"), "Hello in Japanese");
    EXPECT_EQ(localization.GetHyperlink("Link"), "Link in English");
}

TEST_F(TextLookupTest, ArabicComesShapedForRightToLeftLabelsAndOtherLanguagesUnchanged) {
    const std::string arabic = "مرحبا <b>بكم</b>";
    std::string table = test::TwelveLanguageTable({});
    // With no keys the helper gives only the header, so this row is written by hand, one cell per
    // language in the enum's order, to put each cell under its own language.
    table += "Welcome";
    for (std::string_view language : engine::EnumTraits<Languages>::names)
        table += "\t" + (language == "Arabic" ? arabic : std::string("plain ") + std::string(language));
    LocalizationManager& localization = MakeLocalization(table + "\n", "Arabic");

    const std::string shaped = localization.GetText("Welcome");
    EXPECT_EQ(shaped, engine::ShapeArabic(arabic));
    EXPECT_NE(shaped, arabic) << "the letters take their joined forms";
    EXPECT_NE(shaped.find("<b>"), std::string::npos) << "tags pass through";
    EXPECT_EQ(localization.GetHyperlink("Welcome"), "plain English");
    localization.SetDisplayLanguage(Languages::Danish);
    EXPECT_EQ(localization.GetText("Welcome"), "plain Danish");
}

TEST_F(TextLookupTest, KeysOfTheHeaderAndKeysNoRowHasAreNotFoundWithAnErrorAndAnEmptyText) {
    LocalizationManager& localization = MakeLocalization(test::TwelveLanguageTable({"Hello"}));
    // The first two are cells of the header, which must not serve as keys; the last shows that
    // upper and lower case differ.
    for (const char* key : {"Key", "English", "Goodbye", "hello"}) {
        engine::Log::Clear();
        EXPECT_EQ(localization.GetText(key), "") << key;
        EXPECT_EQ(localization.GetHyperlink(key), "") << key;
        // GetText and GetHyperlink each log the miss once, and the log is cleared for each key,
        // hence 2.
        EXPECT_EQ(engine::Log::Count(std::string("Text name not found ") + key), 2) << key;
    }
}

TEST_F(TextLookupTest, ATableWithCarriageReturnsKeepsThemOnlyInTheLastLanguagesCells) {
    LocalizationManager& localization = MakeLocalization(test::TwelveLanguageTable({"Hello", "Bye"}, "\r\n"), "English");
    EXPECT_EQ(localization.GetText("Hello"), "Hello in English");
    EXPECT_EQ(localization.GetText("Bye"), "Bye in English") << "the key is the first cell: it has no carriage return";
    localization.SetDisplayLanguage(Languages::Russian);
    EXPECT_EQ(localization.GetText("Bye"), "Bye in Russian");
    localization.SetDisplayLanguage(Languages::Japanese);
    // Lines are cut at the line feed alone, so the carriage return stays in the last cell of each
    // line, which is the Japanese one.
    EXPECT_EQ(localization.GetText("Hello"), "Hello in Japanese\r");
}

TEST_F(TextLookupTest, ANarrowRowReadsEmptyBeyondItsLastCell) {
    LocalizationManager& localization =
        MakeLocalization(test::TwelveLanguageTable({"Hello"}) + "Short\tOnly English\tNur Deutsch\n", "Japanese");
    EXPECT_EQ(localization.GetText("Short"), "");
    EXPECT_FALSE(engine::Log::Contains("Text name not found")) << "the key is there; its cell is empty";
    localization.SetDisplayLanguage(Languages::German);
    EXPECT_EQ(localization.GetText("Short"), "Nur Deutsch");
}

TEST_F(TextLookupTest, ATableNarrowerThanTheLanguagesGivesEmptyTextsAndNoFault) {
    LocalizationManager& localization = MakeLocalization("Key\tEnglish\nHello\tHello\n", "Japanese");
    EXPECT_EQ(localization.GetText("Hello"), "");
    localization.SetDisplayLanguage(Languages::English);
    EXPECT_EQ(localization.GetText("Hello"), "Hello");
}

TEST(CsvGridTest, HasAColumnMoreThanTheWidestLineAndALineMoreThanTheTableWithEveryMissingCellEmpty) {
    // The first index is the column, the second the line. Three lines of at most three cells give
    // a grid of 4 by 4, and the e on the third line is found at grid[1][2] with its carriage
    // return kept.
    const LocalizationManager::Grid grid = LocalizationManager::getCSVGrid("a\tb\tc\nd\n\te\r");
    ASSERT_EQ(grid.size(), 4u);
    for (const auto& column : grid) ASSERT_EQ(column.size(), 4u);
    EXPECT_THAT(grid[0], ElementsAre("a", "d", "", ""));
    EXPECT_THAT(grid[1], ElementsAre("b", "", "e\r", ""));
    EXPECT_THAT(grid[2], ElementsAre("c", "", "", ""));
    EXPECT_THAT(grid[3], ElementsAre("", "", "", ""));
}

TEST(CsvGridTest, AnEmptyTextIsOneEmptyLine) {
    // One line of one empty cell, with one more of each, gives 2 by 2.
    const LocalizationManager::Grid grid = LocalizationManager::getCSVGrid("");
    ASSERT_EQ(grid.size(), 2u);
    EXPECT_THAT(grid[0], ElementsAre("", ""));
}

TEST(CsvGridTest, AGridOfMoreThanAMillionCellsIsRefusedWithoutBeingBuilt) {
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    // Three kilobytes that would ask for two million cells: one wide line, then many short ones.
    EXPECT_TRUE(LocalizationManager::getCSVGrid(std::string(2000, '\t') + std::string(1000, '\n')).empty());
    // The message counts the table's own lines and columns; with the extra one of each the grid
    // would be 2002 columns of 1002 cells, about two million.
    EXPECT_EQ(engine::Log::Count("Text table of 1001 lines and 2001 columns is larger than a text table can be"), 1);
    // 998 tabs make 999 columns and 997 line feeds make 998 lines; with the extra one of each that
    // is 1000 times 999, or 999,000 cells.
    EXPECT_EQ(LocalizationManager::getCSVGrid(std::string(998, '\t') + std::string(997, '\n')).size(), 1000u)
        << "a million cells still read";
}

class TableLessLocalizationTest : public test::LocalizationFixture {};

TEST_F(TableLessLocalizationTest, AManagerWithoutATableSaysSoAndFindsNothing) {
    // The component is given no table, yet the manager must still become the instance and answer a
    // lookup with an empty text.
    LoadSceneText("Boot", R"({"objects": [{"name": "Localization", "components": [{"type": "LocalizationManager"}]}]})");
    EXPECT_TRUE(engine::Log::Contains("has no text table"));
    ASSERT_NE(LocalizationManager::Instance(), nullptr);
    EXPECT_EQ(LocalizationManager::Instance()->GetText("Welcome"), "");
    EXPECT_TRUE(engine::Log::Contains("Text name not found Welcome"));
}

}  // namespace
