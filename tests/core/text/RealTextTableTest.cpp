/*
 * Checks the game's own text table against the code that uses it. The file is read as raw bytes
 * and cut into rows and cells, and the first test holds these to the names and order of two enums,
 * TextFieldNames for the rows and Languages for the columns. The tests after it look at the
 * content: addresses, tags, scripts and untranslated text. The last one goes through
 * LocalizationManager instead, so it sees the text as labels get it and asks the fonts for each
 * character.
 */
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>

#include <gmock/gmock.h>

#include "platform/text/FontSet.h"
#include "platform/text/TextLabel.h"
#include "platform/text/Utf8.h"
#include "tests/support/LocalizationTables.h"

namespace {

using Languages = LocalizationManager::Languages;
using Fields = engine::EnumTraits<LocalizationManager::TextFieldNames>;
using LanguageNames = engine::EnumTraits<Languages>;
// The key's column and twelve languages.
constexpr std::size_t kColumns = 13;
// Addresses, not words: these rows are left out of the script and untranslated-text checks and
// must instead be the same in every language.
const std::set<std::string> kLinkRows{"Link1Text", "Link2Text", "Link3Text"};

std::string FileText() {
    // Binary mode keeps any carriage return in the text; text mode on Windows would turn a CR LF
    // pair into a line feed and hide it from the check.
    std::ifstream in(std::string(TUFTKINS_ASSET_DIR) + "/text/texts.tsv", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Split(const std::string& text, char separator) {
    // Starting from one empty part keeps empty cells and means the result is never empty: n
    // separators give n + 1 parts, so a and b with two tabs between them give three cells, the
    // middle one empty. Callers may therefore use front() unchecked.
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == separator)
            parts.emplace_back();
        else
            parts.back().push_back(c);
    }
    return parts;
}

// The table's lines, cut into cells; a last empty line (the file's final line feed) is left out.
std::vector<std::vector<std::string>> Rows() {
    std::vector<std::string> lines = Split(FileText(), '\n');
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : lines) rows.push_back(Split(line, '\t'));
    return rows;
}

const std::vector<std::string>& Row(const std::string& key) {
    // Read once and kept for the whole run, so the returned references stay valid. If a key were
    // there twice, the first row would win.
    static const auto rows = Rows();
    for (const auto& row : rows)
        if (row.front() == key) return row;
    throw std::runtime_error("no row " + key);
}

// Column 0 holds the key, so the language with value 0 is in column 1.
const std::string& Cell(const std::string& key, Languages language) { return Row(key)[static_cast<std::size_t>(language) + 1]; }

// What a reader sees of a cell: the tags and the link elements (addresses) taken out.
std::string VisibleWords(const std::string& cell) {
    static const std::regex link("<link=\"[^\"]*\">.*?</link>"), tag("<[^>]*>");
    // Links go first: were the tags removed first, the text between a link's tags would stay
    // behind and an address there would count as Latin letters.
    return std::regex_replace(std::regex_replace(cell, link, ""), tag, "");
}

bool AnyIn(const std::u32string& text, char32_t from, char32_t to) {
    return std::any_of(text.begin(), text.end(), [&](char32_t c) { return c >= from && c <= to; });
}
bool AnyLatinLetter(const std::u32string& text) { return AnyIn(text, U'A', U'Z') || AnyIn(text, U'a', U'z'); }

TEST(RealTextTableTest, HasAHeaderAndEveryKeyOnceInOrderWithTwelveFilledCellsAndLineFeedsOnly) {
    const std::string text = FileText();
    EXPECT_EQ(text.find('\r'), std::string::npos);
    ASSERT_EQ(text.back(), '\n');
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), Fields::names.size() + 1);
    std::vector<std::string> header{"Key"};
    for (std::string_view name : LanguageNames::names) header.emplace_back(name);
    EXPECT_EQ(rows.front(), header);
    for (std::size_t i = 0; i < Fields::names.size(); ++i) {
        const auto& row = rows[i + 1];
        // Stops the test at a short row, before the loop below would index past its end.
        ASSERT_EQ(row.size(), kColumns) << Fields::names[i];
        EXPECT_EQ(row.front(), Fields::names[i]);
        for (std::size_t column = 1; column < kColumns; ++column)
            EXPECT_FALSE(row[column].empty()) << row.front() << " in " << header[column];
    }
}

TEST(RealTextTableTest, LinkRowsHoldABareAddressOfTheProjectInEveryLanguage) {
    // Each dot and each slash must be followed by at least one character, so a.b/c passes while
    // a.b/ fails, as does anything with a colon.
    static const std::regex bare("[a-z0-9-]+(\\.[a-z0-9-]+)+(/[a-z0-9-]+)*");
    for (const std::string& key : kLinkRows) {
        const auto& row = Row(key);
        SCOPED_TRACE(key);
        EXPECT_TRUE(std::regex_match(row[1], bare)) << row[1] << ": no scheme, no final slash";
        EXPECT_TRUE(row[1].starts_with("example.org/")) << "the project's own address, nobody else's";
        for (std::size_t column = 2; column < kColumns; ++column) EXPECT_EQ(row[column], row[1]);
    }
}

TEST(RealTextTableTest, EachPrivacyTextLinksOnceToThePrivacyAddress) {
    // The privacy text puts the scheme and a final slash around the bare address, so a change to
    // Link2Text needs the same change in every language's privacy cell.
    const std::string open = "<link=\"http://" + Row("Link2Text")[1] + "/\">";
    for (std::size_t column = 1; column < kColumns; ++column) {
        const std::string& cell = Row("PrivacyInfoText")[column];
        const auto at = cell.find(open);
        ASSERT_NE(at, std::string::npos) << cell;
        EXPECT_EQ(cell.find("<link", at + 1), std::string::npos) << "one link";
        EXPECT_NE(cell.find("</link>", at), std::string::npos);
    }
}

TEST(RealTextTableTest, TagsAreOnlyTheLabelsOwnAndEachIsClosed) {
    static const std::regex tag("<(/?)(b|br|size=[0-9]+%|color=[a-z]+|color=#[0-9a-fA-F]{6}|link=\"[^\"<>]+\"|size|color|link)>");
    for (const auto& row : Rows())
        for (std::size_t column = 1; column < row.size(); ++column) {
            const std::string& cell = row[column];
            std::map<std::string, int> open;
            std::size_t tags = 0;
            for (auto it = std::sregex_iterator(cell.begin(), cell.end(), tag); it != std::sregex_iterator(); ++it, ++tags) {
                // Cuts off the value, so that size=80% and its closing size are counted under one
                // name; without an equals sign find gives npos and substr keeps the whole name.
                const std::string kind = (*it)[2].str().substr(0, (*it)[2].str().find('='));
                if (kind != "br") open[kind] += (*it)[1].length() ? -1 : 1;
            }
            // Each match holds exactly one '<', so a stray one or an unknown tag leaves more of
            // them than matches: a cell with b opened and closed plus an i tag has three against
            // two.
            EXPECT_EQ(static_cast<std::size_t>(std::count(cell.begin(), cell.end(), '<')), tags) << row.front() << ": " << cell;
            for (const auto& [kind, balance] : open) EXPECT_EQ(balance, 0) << row.front() << " <" << kind << ">: " << cell;
        }
}

TEST(RealTextTableTest, ArabicRussianAndJapaneseAreWrittenInTheirOwnScripts) {
    for (std::string_view key : Fields::names) {
        if (kLinkRows.contains(std::string(key))) continue;
        SCOPED_TRACE(key);
        const std::u32string arabic = engine::DecodeUtf8(VisibleWords(Cell(std::string(key), Languages::Arabic)));
        const std::u32string russian = engine::DecodeUtf8(VisibleWords(Cell(std::string(key), Languages::Russian)));
        const std::u32string japanese = engine::DecodeUtf8(VisibleWords(Cell(std::string(key), Languages::Japanese)));
        EXPECT_TRUE(AnyIn(arabic, U'\u0621', U'\u064A'));
        EXPECT_FALSE(AnyLatinLetter(arabic));
        EXPECT_TRUE(AnyIn(russian, U'\u0410', U'\u044F'));
        EXPECT_FALSE(AnyLatinLetter(russian));
        EXPECT_TRUE(AnyIn(japanese, U'\u3040', U'\u30FF') || AnyIn(japanese, U'\u4E00', U'\u9FFF'));
        EXPECT_FALSE(AnyLatinLetter(japanese));
    }
}

TEST(RealTextTableTest, NoLongerTextIsLeftInEnglishInAnotherLanguage) {
    constexpr std::size_t kLong = 12;
    for (std::string_view key : Fields::names) {
        if (kLinkRows.contains(std::string(key))) continue;
        const auto& row = Row(std::string(key));
        // The length is that of the English cell in bytes; cells of twelve or fewer are let off,
        // as short words can be the same in two languages.
        if (row[1].size() <= kLong) continue;
        for (std::size_t column = 2; column < kColumns; ++column)
            EXPECT_NE(row[column], row[1]) << key << " in " << LanguageNames::names[column - 1];
    }
}

class RealTextGlyphTest : public test::LocalizationFixture {};

// Every letter a label can show, shaped as labels get it, in regular and bold.
TEST_F(RealTextGlyphTest, EveryCharacterOfTheShapedTableAndOfTheLanguageNamesHasAGlyph) {
    LocalizationManager& localization = MakeRealLocalization();
    std::u32string shown;
    for (std::string_view language : LanguageNames::names) {
        // The text is asked for in each language through the manager because Arabic comes back
        // shaped, and its joined forms are other characters than those in the file.
        localization.SetDisplayLanguage(*engine::EnumFromName<Languages>(language));
        for (std::string_view key : Fields::names) shown += engine::DecodeUtf8(localization.GetText(std::string(key)));
    }
    engine().scenes().LoadScene("MainMenu", engine::LoadSceneMode::Additive);
    StepUntilScenesSettled();
    std::size_t languageNames = 0;
    // The pre-increment is never zero here, so it counts the label without changing the condition;
    // the count checked below keeps the test from passing on a menu without its language names.
    for (engine::TextLabel* label : engine().FindObjectsOfType<engine::TextLabel>(true))
        if (label->object().name() == "Name" && ++languageNames) shown += engine::DecodeUtf8(label->text);
    EXPECT_EQ(languageNames, LanguageNames::names.size());

    std::set<char32_t> missing;
    for (char32_t c : std::set<char32_t>(shown.begin(), shown.end())) {
        // Control characters such as the line feed need no glyph.
        if (c < 0x20) continue;
        for (bool bold : {false, true}) {
            const engine::FontFace* face = engine::FontSet::Instance().FaceFor(c, bold);
            if (!face || !face->HasGlyph(c)) missing.insert(c);
        }
    }
    std::string list;
    for (char32_t c : missing) {
        char code[16];
        std::snprintf(code, sizeof code, " U+%04X", static_cast<unsigned>(c));
        list += code;
    }
    EXPECT_TRUE(missing.empty()) << "no glyph for" << list;
}

}  // namespace
