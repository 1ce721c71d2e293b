#pragma once
#include <string>

#include "core/text/LocalizationManager.h"
#include "tests/support/EngineFixture.h"

namespace test {

// A localisation manager made in the test from a table given as text, on a device language the
// test chooses; preferences live in the fixture's data folder, so Restart() is the next run.
class LocalizationFixture : public EngineFixture {
protected:
    LocalizationManager& MakeLocalization(const std::string& table, const std::string& deviceLanguage = "English");
    // The real table of the game, assets/text/texts.tsv.
    LocalizationManager& MakeRealLocalization(const std::string& deviceLanguage = "English");
    void StorePreferences(bool isOverriding, int languageIndex);
};

// A header and one row per key, each cell "<key> in <language>" except where a test gives its own.
std::string TwelveLanguageTable(std::initializer_list<std::string> keys, const std::string& lineEnd = "\n");

}  // namespace test
