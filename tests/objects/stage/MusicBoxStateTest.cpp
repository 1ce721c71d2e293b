/*
 * Pins the number and exact name of each music box state, in both directions, because saved data
 * depends on them.
 */
#include <gtest/gtest.h>

#include "objects/stage/MusicBox.h"

namespace {

using State = MusicBox::State;

// The music box's states are saved and passed on by number and written out by name.
TEST(MusicBoxStateTest, EachStateHasItsNumberAndItsExactName) {
    const struct {
        State state;
        int number;
        const char* name;
    } states[] = {{State::Off, 0, "Off"}, {State::Tune1, 1, "Tune1"}, {State::Tune2, 2, "Tune2"}, {State::Tune3, 3, "Tune3"}};
    // A state added to the enum fails here until it gets a row in the table.
    ASSERT_EQ(engine::EnumCount<State>(), 4u);
    for (const auto& c : states) {
        EXPECT_EQ(static_cast<int>(c.state), c.number);
        EXPECT_EQ(engine::EnumName(c.state), c.name);
        EXPECT_EQ(engine::EnumFromName<State>(c.name), c.state);
    }
    // Lookup is exact: case, a trailing space or a missing digit gives no state.
    for (const char* nearMiss : {"off", "Tune", "Tune4", "Tune1 ", ""})
        EXPECT_EQ(engine::EnumFromName<State>(nearMiss), std::nullopt) << nearMiss;
    // 4 is one past the last state.
    EXPECT_EQ(engine::EnumName(static_cast<State>(4)), "not found");
}

}  // namespace
