#pragma once
#include <initializer_list>
#include <string>

#include "core/text/LocalizationManager.h"
#include "tests/support/EngineFixture.h"

namespace test {

// A localisation manager made from a table given as text, on a device language the test chooses.
LocalizationManager& MakeLocalization(engine::Engine& engine, const std::string& table,
                                      const std::string& deviceLanguage = "English");
// The same with the game's own table, assets/text/texts.tsv.
LocalizationManager& MakeRealLocalization(engine::Engine& engine, const std::string& deviceLanguage = "English");
void StoreLanguagePreferences(engine::Engine& engine, bool isOverriding, int languageIndex);

// A header and one row per key, each cell "<key> in <language>".
std::string TwelveLanguageTable(std::initializer_list<std::string> keys, const std::string& lineEnd = "\n");
// The same with every key of the game.
std::string TwelveLanguageTableOfEveryKey();

// The engine fixture with those, for the localisation's own tests; Restart() is the next run.
class LocalizationFixture : public EngineFixture {
protected:
    LocalizationManager& MakeLocalization(const std::string& table, const std::string& deviceLanguage = "English") {
        return test::MakeLocalization(engine(), table, deviceLanguage);
    }
    LocalizationManager& MakeRealLocalization(const std::string& deviceLanguage = "English") {
        return test::MakeRealLocalization(engine(), deviceLanguage);
    }
    void StorePreferences(bool isOverriding, int languageIndex) {
        StoreLanguagePreferences(engine(), isOverriding, languageIndex);
    }
};

}  // namespace test
