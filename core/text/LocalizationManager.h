#pragma once
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SingleInstance.h"
#include "platform/scene/TextAsset.h"
#include "platform/storage/SaveSettings.h"

// The one text table of the game, read once at boot (the manager lives in "Preload" and survives
// scene loads), and the display language: the player's stored choice, else the device's language,
// else English. Lookups go by row key; the Arabic column comes shaped for right-to-left labels.
class LocalizationManager : public engine::Component, public engine::SingleInstance<LocalizationManager> {
public:
    // The value is the table column minus one; the names are the device's language names.
    enum class Languages { English, German, Italian, Spanish, Finnish, French, Norwegian, Swedish, Danish, Arabic, Russian,
                           Japanese };
    // The row keys of the table.
    enum class TextFieldNames { Welcome, PlayWorld, PlayWorldText, Image1Text, HowToPlay, Navigation, NavigationText1,
                                NavigationText2, NavigationText3, Characters, CharactersText1, CharactersText2,
                                CharactersText3, CharactersText4, Image3Text, Objects, ObjectsText1, ObjectsText2,
                                ObjectsText3, Houses, HousesText1, HousesText2, Image5Text, Tools, ToolsText1, ToolsText2,
                                ToolsText3, Storystarters, StorystartersText, Image7Text, Multitouch, MultitouchText,
                                SaveReset, SaveResetText, About, AboutText1, AboutText2, AboutText3, Image9Text, VisitUs,
                                Link1Text, Link2Text, Link3Text, ForGrownUps, BirthdateVerification, PrivacyInfoText,
                                TidyUp, Languages };
    // Cells by column, then line: grid[column][line].
    using Grid = std::vector<std::vector<std::string>>;

    // Set in the boot scene: the tab-separated table.
    engine::TextAssetPtr csvFile;

    static LocalizationManager* Instance() { return SingleInstance::Instance(); }
    static engine::FieldList<LocalizationManager> Fields();

    // The display language's cell of the row whose key is exactly rowName (Arabic shaped); empty,
    // with an error, for a key no row has.
    std::string GetText(const std::string& rowName) const;
    // The row's English cell, where a link row keeps its link target whatever the language.
    std::string GetHyperlink(const std::string& rowName) const;
    // The player's choice: stored as the override, and the display language when the name is one.
    void SetLanguage(const std::string& languageName);
    int GetDisplayLanguageIndex() const { return static_cast<int>(displayLanguage_); }
    Languages displayLanguage() const { return displayLanguage_; }
    void SetDisplayLanguage(Languages language) { displayLanguage_ = language; }
    bool isOverridingDefaultLanguage() const { return isOverridingDefaultLanguage_; }

    // Lines split at line feeds only; (widest line + 1) columns by (lines + 1) lines, every
    // missing cell empty.
    static Grid getCSVGrid(const std::string& csvText);
    const Grid& grid() const { return grid_; }

protected:
    void Awake() override;

private:
    // The stored choice when it names a language, else the device's language, else English.
    Languages ChooseLanguage();
    // The table line whose key is rowName; 0 (the header, never a match) when there is none.
    std::size_t FindLine(const std::string& rowName) const;
    const std::string& Cell(std::size_t column, std::size_t line) const;

    Grid grid_;
    Languages displayLanguage_ = Languages::English;
    bool isOverridingDefaultLanguage_ = false;
    engine::SaveSettings preferences = engine::SaveSettings::Preferences();
};

template <>
struct engine::EnumTraits<LocalizationManager::Languages> {
    static constexpr std::array<std::string_view, 12> names{"English", "German",  "Italian", "Spanish",
                                                            "Finnish", "French",  "Norwegian", "Swedish",
                                                            "Danish",  "Arabic",  "Russian", "Japanese"};
};

template <>
struct engine::EnumTraits<LocalizationManager::TextFieldNames> {
    static constexpr std::array<std::string_view, 48> names{
        "Welcome",         "PlayWorld",       "PlayWorldText",   "Image1Text",        "HowToPlay",       "Navigation",
        "NavigationText1", "NavigationText2", "NavigationText3", "Characters",        "CharactersText1", "CharactersText2",
        "CharactersText3", "CharactersText4", "Image3Text",      "Objects",           "ObjectsText1",    "ObjectsText2",
        "ObjectsText3",    "Houses",          "HousesText1",     "HousesText2",       "Image5Text",      "Tools",
        "ToolsText1",      "ToolsText2",      "ToolsText3",      "Storystarters",     "StorystartersText", "Image7Text",
        "Multitouch",      "MultitouchText",  "SaveReset",       "SaveResetText",     "About",           "AboutText1",
        "AboutText2",      "AboutText3",      "Image9Text",      "VisitUs",           "Link1Text",       "Link2Text",
        "Link3Text",       "ForGrownUps",     "BirthdateVerification", "PrivacyInfoText", "TidyUp",       "Languages"};
};
