#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Vector.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldList.h"

namespace engine {
class Image;
class Object;
class TextLabel;
}  // namespace engine

// The grown-ups' page ("ParentPage") and its birth-year gate. A link never opens directly: it
// opens the gate, a pad of digits with four displays, and only a birth year that gives an age
// strictly between minimumAge and maximumAge opens the remembered link.
class ParentsPage : public engine::Component {
public:
    // Set in the scene, in this order.
    engine::Ref<engine::Object> checkPanel;
    engine::Ref<engine::Image> backgroundImage;
    engine::Color activeColor{1, 0.92156863f, 0.015686275f, 1};
    engine::Color inactiveColor{1, 0, 0, 1};
    // The digit displays in typing order, one per place value.
    std::vector<engine::Ref<engine::TextLabel>> allNumbers;
    // The gate's limits in whole years, both exclusive: ages 18 to 99 pass.
    int minimumAge = 17;
    int maximumAge = 100;

    int currentYearEntered = 0;
    int yearNumberIndex = 0;
    bool isResultCheck = false;
    std::vector<int> allValues;
    std::string currentUrlLink;

    // Also registers the named actions the page's buttons bind to.
    static engine::FieldList<ParentsPage> Fields();

    void OnButtonPressed(int value);
    void OnDeletePressed();
    void OpenPanel();
    void ClosePanel();
    // Opens the gate and remembers the link to open once it is passed.
    void GoToLink(const std::string& urlLink);
    void BackToMenu();

protected:
    void Awake() override;
    void Update() override;

private:
    static constexpr float falseResultDelay = 1;
    static constexpr std::array<int, 4> multiplyValues{1000, 100, 10, 1};

    void CheckYear();
    bool IsAllowedAge(int age) const { return age > minimumAge && age < maximumAge; }
    void OpenCurrentLink();
    void ShowEmptyDisplays();
    engine::Routine ResultFalse();

    // The displays do not match the place values: the gate takes no digits and opens nothing.
    bool isGateBroken = false;
};
