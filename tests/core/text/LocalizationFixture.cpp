/*
 * Builds small text tables and starts a localization manager on them, or on the game's real table,
 * with a chosen device language.
 */
#include "tests/core/text/LocalizationFixture.h"

#include "platform/app/Engine.h"
#include "platform/scene/TextAsset.h"

namespace test {
namespace {
LocalizationManager& Make(engine::Engine& engine, engine::TextAssetPtr table, const std::string& deviceLanguage) {
    // The device language is set before the component is added, because the manager picks its
    // display language while starting; the callback supplies the table for the same reason.
    engine.app().SetSystemLanguage(deviceLanguage);
    return *engine.CreateObject("Localization")->AddComponent<LocalizationManager>(
        [&](LocalizationManager& manager) { manager.csvFile = std::move(table); });
}
}  // namespace

LocalizationManager& LocalizationFixture::MakeLocalization(const std::string& table, const std::string& deviceLanguage) {
    return Make(engine(), engine::TextAsset::FromText("test", table), deviceLanguage);
}

LocalizationManager& LocalizationFixture::MakeRealLocalization(const std::string& deviceLanguage) {
    return Make(engine(), engine::TextAsset::Find("texts"), deviceLanguage);
}

// Takes effect on managers made afterwards, so call it before MakeLocalization.
void LocalizationFixture::StorePreferences(bool isOverriding, int languageIndex) {
    const auto preferences = engine::SaveSettings::Preferences();
    engine().saves().Write("isOverridingDefaultLanguage", isOverriding, preferences);
    engine().saves().Write("DisplayLanguageIndex", languageIndex, preferences);
}

std::string TwelveLanguageTable(std::initializer_list<std::string> keys, const std::string& lineEnd) {
    // Columns follow the order of the enum, so language n sits in column n + 1 after the key.
    // Every line, the last too, ends with lineEnd, so a test can append a row directly.
    std::string table = "Key";
    for (std::string_view language : engine::EnumTraits<LocalizationManager::Languages>::names)
        table += "\t" + std::string(language);
    for (const std::string& key : keys) {
        table += lineEnd + key;
        for (std::string_view language : engine::EnumTraits<LocalizationManager::Languages>::names)
            table += "\t" + key + " in " + std::string(language);
    }
    return table + lineEnd;
}

}  // namespace test
