/*
 * Checks the workshops' sound events against the catalogue that the real boot scene carries. The
 * base fixture loads that scene on the first lookup and keeps the catalogue pointer for later ones
 * in the same test. A table of events drives the parameterised test for clips, mixer group and
 * source limit, while a plain test follows the fail sound's group up to the root of the mixer.
 */
#include <gtest/gtest.h>

#include "core/audio/SoundClipAssets.h"
#include "platform/audio/AudioMixer.h"
#include "tests/support/EngineFixture.h"

namespace {

// The tool workshops' events in the real boot scene's catalogue.
class WorkshopSoundsTest : public test::EngineFixture {
protected:
    // Finds an event by exact name, and throws when the catalogue or the event is missing, so
    // callers need no null check. The result refers into the catalogue's own list; it is not a
    // copy.
    const SoundClipAssets::SoundEvent& Event(const std::string& name) {
        if (!catalogue) {
            engine().scenes().LoadScene("Preload", engine::LoadSceneMode::Single);
            Step();
            catalogue = SoundClipAssets::Instance();
        }
        if (!catalogue) throw std::runtime_error("the boot scene has no sound catalogue");
        for (const SoundClipAssets::SoundEvent& event : catalogue->GetAllEvents())
            if (event.eventName == name) return event;
        throw std::runtime_error("no event " + name);
    }

    SoundClipAssets* catalogue = nullptr;
};

// What one event must have. The clip count is a lower bound, while a source count above 0 must
// match exactly; 0 leaves the event's limit unchecked.
struct EventCase {
    const char* name;
    std::size_t leastClips;
    const char* group;
    int sources;
};

// Adds the parameter in a separate class, so the plain test at the end can use the same lookup
// without one.
class WorkshopSoundTest : public WorkshopSoundsTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(WorkshopSoundTest, HasItsClipsGroupAndSources) {
    const SoundClipAssets::SoundEvent& event = Event(GetParam().name);
    EXPECT_GE(event.audioClips.size(), GetParam().leastClips);
    for (const engine::AudioClipPtr& clip : event.audioClips) EXPECT_TRUE(clip) << "every clip was generated";
    // Fatal, because the group's name is read next.
    ASSERT_NE(event.mixerGroup, nullptr);
    EXPECT_EQ(event.mixerGroup->name, GetParam().group);
    if (GetParam().sources > 0) {
        EXPECT_EQ(event.maxInstances, GetParam().sources);
    }
}

// The step sounds play a random clip: two at least, so a placement does not always sound alike.
INSTANTIATE_TEST_SUITE_P(
    Events, WorkshopSoundTest,
    ::testing::Values(EventCase{"Tool_newButton", 1, "Tools", 0}, EventCase{"deleteFoodButton", 1, "Tools", 10},
                      EventCase{"partPlaced_fail", 1, "Placement", 0}, EventCase{"nextButtonPlant", 1, "Tools", 0},
                      EventCase{"bowlTool_ReleaseCarrierBase", 2, "Tools", 0},
                      EventCase{"bowlTool_ReleaseHandle", 2, "Tools", 0}, EventCase{"bowlTool_ReleaseWheels", 2, "Tools", 0},
                      EventCase{"lampTool_ChooseFoot", 2, "Tools", 0}, EventCase{"lampTool_ChooseMiddle", 2, "Tools", 0},
                      EventCase{"lampTool_ChooseTops", 2, "Tools", 0}, EventCase{"weeTool_ChooseWeeBody", 2, "Tools", 0},
                      EventCase{"weeTool_ChooseWeeEars", 2, "Tools", 0}, EventCase{"weeTool_ChooseWeeEyes", 2, "Tools", 0},
                      EventCase{"weeTool_ChooseWeeNose", 2, "Tools", 0},
                      EventCase{"instrumentTool_ReleaseBase", 2, "Tools", 0},
                      EventCase{"instrumentTool_ReleaseHorn", 2, "Tools", 0},
                      EventCase{"instrumentTool_ReleaseString", 2, "Tools", 0},
                      EventCase{"instrumentTool_ReleaseRattle", 2, "Tools", 0},
                      EventCase{"foodTool_ChooseBottom", 2, "Tools", 0}, EventCase{"foodTool_ChooseTopping", 2, "Tools", 0},
                      EventCase{"plantTool_ReleaseFlowerpot", 2, "Tools", 0},
                      EventCase{"plantTool_ReleaseFlowerbody", 2, "Tools", 0},
                      EventCase{"plantTool_ReleaseFlower", 2, "Tools", 0}, EventCase{"Carrier_Button_Done", 1, "Tools", 0},
                      EventCase{"plantDoneButton", 1, "Tools", 0}, EventCase{"weeTool_ButtonDone", 1, "Tools", 0},
                      EventCase{"foodTool_ButtonDone", 1, "Tools", 0}, EventCase{"instrumentTool_horns", 5, "Tools", 0},
                      EventCase{"instrumentTool_strings", 5, "Tools", 0}, EventCase{"instrumentTool_rattles", 5, "Tools", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The garden plays the fail sound in the world, where the workshops' group is silent.
TEST_F(WorkshopSoundsTest, TheFailSoundsGroupAnswersOnlyToTheMaster) {
    const SoundClipAssets::SoundEvent& fail = Event("partPlaced_fail");
    ASSERT_NE(fail.mixerGroup, nullptr);
    // The parent must exist before its name can be read. Together with the last check this pins
    // the chain to two groups: the fail sound's own, then Master with nothing above it.
    ASSERT_NE(fail.mixerGroup->parent, nullptr);
    EXPECT_EQ(fail.mixerGroup->parent->name, "Master");
    EXPECT_EQ(fail.mixerGroup->parent->parent, nullptr);
}

}  // namespace
