/*
 * Reads a tab-separated table into a dense grid and answers lookups by searching its first column
 * for a key. Awake chooses the language, then builds the grid; until that has happened lookups
 * find no row. Column 0 holds the keys and column n + 1 the texts of language n, so the order of
 * the Languages enum and of the table's columns must agree. A missing row or a refused table gives
 * empty text and a log entry instead of a failure.
 */
#include "core/text/LocalizationManager.h"

#include <algorithm>

#include "platform/app/Engine.h"
#include "platform/text/ArabicShaping.h"

namespace {
// SetLanguage writes these two keys and ChooseLanguage reads them back; changing a string would
// lose choices already stored.
constexpr const char* kOverrideKey = "isOverridingDefaultLanguage";
constexpr const char* kLanguageIndexKey = "DisplayLanguageIndex";
// Cell returns a reference, so its answer for a missing cell has to outlive the call.
const std::string kNoCell;
// The real table has about fifty lines of thirteen cells. The grid is dense, every line as wide as the
// widest, so a damaged file of a few kilobytes (a line of tabs, then many line feeds) could ask for
// gigabytes; a table beyond this many cells is refused.
constexpr std::size_t kMostCells = 1'000'000;

// The grid's size for a text: (widest line + 1) columns by (lines + 1) lines.
std::pair<std::size_t, std::size_t> GridSize(const std::string& text) {
    // Counting starts at 1 because text without separators is still one cell in one line. For
    // "a\tb\nc" the widest line has 2 cells and there are 2 lines, so the result is {3, 3}. The
    // counts match what Split yields later, without building a string.
    std::size_t width = 1, cellsInLine = 1, lines = 1;
    for (const char c : text) {
        if (c == '\t') width = std::max(width, ++cellsInLine);
        if (c == '\n') ++lines, cellsInLine = 1;
    }
    return {width + 1, lines + 1};
}

// Empty parts are kept, so n separators give n + 1 parts: "a\t\tb" becomes "a", "" and "b".
// Dropping them would shift later cells into another language's column.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, from)) {
        parts.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    parts.push_back(text.substr(from));
    return parts;
}
}  // namespace

engine::FieldList<LocalizationManager> LocalizationManager::Fields() {
    return engine::FieldList<LocalizationManager>().Add("csvFile", &LocalizationManager::csvFile);
}

void LocalizationManager::Awake() {
    if (!ClaimInstance(this)) return;
    object().DontDestroyOnLoad();
    // Chosen before the table is checked, so the display language is set even when there is no
    // table.
    displayLanguage_ = ChooseLanguage();
    if (!csvFile) {
        engine::Log::Error("Localization manager on " + object().Path() + " has no text table");
        return;
    }
    grid_ = getCSVGrid(csvFile->text);
}

LocalizationManager::Languages LocalizationManager::ChooseLanguage() {
    engine::Engine& engine = object().engine();
    const engine::SaveStore& saves = engine.saves();
    if (saves.Read(kOverrideKey, engine::SaveStore::DefaultFile, false, preferences)) {
        const int stored = saves.Read(kLanguageIndexKey, engine::SaveStore::DefaultFile, 0, preferences);
        // With twelve languages 0 to 11 pass, while -1 or 12 fall through to the device's
        // language. The check must come before the cast, since the value is used later as a column
        // number.
        if (stored >= 0 && stored < static_cast<int>(engine::EnumCount<Languages>())) {
            isOverridingDefaultLanguage_ = true;
            return static_cast<Languages>(stored);
        }
        // Not a language: the choice cannot be honoured, so the device decides.
        engine::Log::Warning("Stored display language " + std::to_string(stored) + " is no language; using the device's");
    }
    // A device language that is not among the enum's names gives no value, and English takes its
    // place.
    return engine::EnumFromName<Languages>(engine.app().systemLanguage()).value_or(Languages::English);
}

LocalizationManager::Grid LocalizationManager::getCSVGrid(const std::string& csvText) {
    // Measured before anything is split, so a refused text costs no grid. Fifty lines of 13 cells
    // need 14 * 51 = 714 cells; 2,000 tabs followed by 2,000 line feeds would need 2,002 * 2,002,
    // about four million, and are refused.
    if (const auto [columns, lines] = GridSize(csvText); columns * lines > kMostCells) {
        engine::Log::Error("Text table of " + std::to_string(lines - 1) + " lines and " + std::to_string(columns - 1) +
                           " columns is larger than a text table can be (" + std::to_string(kMostCells) +
                           " cells); it is left empty");
        return {};
    }
    const std::vector<std::string> lines = Split(csvText, '\n');
    std::vector<std::vector<std::string>> cells;
    std::size_t width = 0;
    for (const std::string& line : lines) {
        cells.push_back(Split(line, '\t'));
        width = std::max(width, cells.back().size());
    }
    // The cells were gathered line by line and are turned round here to column first. Lines
    // shorter than the widest keep empty strings in their remaining columns. The strings are
    // moved, so the gathered cells must not be read afterwards.
    Grid grid(width + 1, std::vector<std::string>(lines.size() + 1));
    for (std::size_t line = 0; line < cells.size(); ++line)
        for (std::size_t column = 0; column < cells[line].size(); ++column)
            grid[column][line] = std::move(cells[line][column]);
    return grid;
}

const std::string& LocalizationManager::Cell(std::size_t column, std::size_t line) const {
    if (column >= grid_.size() || line >= grid_[column].size()) return kNoCell;
    return grid_[column][line];
}

std::size_t LocalizationManager::FindLine(const std::string& rowName) const {
    // The grid has one line more than the table; that last one is no line of the table.
    const std::size_t tableLines = grid_.empty() ? 0 : grid_.front().size() - 1;
    // Starting below the header leaves 0 free to mean "not found". The match is exact, and of two
    // rows with the same key the first wins.
    for (std::size_t line = 1; line < tableLines; ++line)
        if (Cell(0, line) == rowName) return line;
    engine::Log::Error("Text name not found " + rowName);
    return 0;
}

std::string LocalizationManager::GetText(const std::string& rowName) const {
    const std::size_t line = FindLine(rowName);
    if (line == 0) return {};
    // The + 1 steps over the key column: English (0) reads column 1, Arabic (9) column 10.
    const std::string& text = Cell(static_cast<std::size_t>(displayLanguage_) + 1, line);
    return displayLanguage_ == Languages::Arabic ? engine::ShapeArabic(text) : text;
}

std::string LocalizationManager::GetHyperlink(const std::string& rowName) const {
    const std::size_t line = FindLine(rowName);
    // Column 1 is the English one, read directly so that displayLanguage_ plays no part and no
    // Arabic shaping is applied to a link.
    return line == 0 ? std::string() : Cell(1, line);
}

void LocalizationManager::SetLanguage(const std::string& languageName) {
    engine::SaveStore& saves = object().engine().saves();
    saves.Write(kOverrideKey, true, preferences);
    isOverridingDefaultLanguage_ = true;
    const auto chosen = engine::EnumFromName<Languages>(languageName);
    // An unknown name leaves the current display language and an index stored earlier as they
    // were.
    if (!chosen) {
        engine::Log::Warning("No display language named " + languageName);
        return;
    }
    displayLanguage_ = *chosen;
    // The enum's position is what gets stored, so reordering Languages would give saved choices
    // another meaning.
    saves.Write(kLanguageIndexKey, static_cast<int>(*chosen), preferences);
}
