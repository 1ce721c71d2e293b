/*
 * Creates localisation managers for tests and writes the tables they read. Both ways of making one
 * set the device language first and hand over the table while the component is being added. The
 * generated tables have a column for each language and a row for each key, with cells that name
 * their own key and language, so a wrong lookup shows in the text.
 */
#include "tests/support/LocalizationTables.h"

#include "platform/app/Engine.h"
#include "platform/scene/TextAsset.h"

namespace test {
namespace {
// The object belongs to the engine, so the returned reference must not be used after the engine is
// gone, for instance after a restart.
LocalizationManager& Make(engine::Engine& engine, engine::TextAssetPtr table, const std::string& deviceLanguage) {
    engine.app().SetSystemLanguage(deviceLanguage);
    return *engine.CreateObject("Localization")->AddComponent<LocalizationManager>(
        [&](LocalizationManager& manager) { manager.csvFile = std::move(table); });
}

// Keys may be strings or string views, which lets a test's own list and the enum's names share
// this code.
template <class Keys>
std::string TableOf(const Keys& keys, const std::string& lineEnd) {
    std::string table = "Key";
    for (std::string_view language : engine::EnumTraits<LocalizationManager::Languages>::names)
        table += "\t" + std::string(language);
    for (const auto& key : keys) {
        // The line end goes before each row and once after the last, so the header and the last
        // row are closed as well. The caller chooses it, and can so try other line endings.
        table += lineEnd + std::string(key);
        for (std::string_view language : engine::EnumTraits<LocalizationManager::Languages>::names)
            table += "\t" + std::string(key) + " in " + std::string(language);
    }
    return table + lineEnd;
}
}  // namespace

LocalizationManager& MakeLocalization(engine::Engine& engine, const std::string& table, const std::string& deviceLanguage) {
    return Make(engine, engine::TextAsset::FromText("test", table), deviceLanguage);
}

LocalizationManager& MakeRealLocalization(engine::Engine& engine, const std::string& deviceLanguage) {
    return Make(engine, engine::TextAsset::Find("texts"), deviceLanguage);
}

// Needs no manager, so a test can put the preferences in place before making one.
void StoreLanguagePreferences(engine::Engine& engine, bool isOverriding, int languageIndex) {
    const auto preferences = engine::SaveSettings::Preferences();
    engine.saves().Write("isOverridingDefaultLanguage", isOverriding, preferences);
    engine.saves().Write("DisplayLanguageIndex", languageIndex, preferences);
}

std::string TwelveLanguageTable(std::initializer_list<std::string> keys, const std::string& lineEnd) {
    return TableOf(keys, lineEnd);
}

std::string TwelveLanguageTableOfEveryKey() {
    // The rows come from the enum's names, so a key added there gets its row without a change
    // here.
    return TableOf(engine::EnumTraits<LocalizationManager::TextFieldNames>::names, "\n");
}

}  // namespace test
