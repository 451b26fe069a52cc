#include "core/controls/label_latch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace karvelon {
namespace {

using In = LabelInput;

struct LatchCase {
    const char* name;
    LatchMode mode;
    LatchState start;
    std::vector<In> inputs;
    LatchState end;
    int clicks;
};

void PrintTo(const LatchCase& c, std::ostream* os) { *os << c.name; }

LatchStep RunInputs(const LatchCase& c, int* clicks) {
    LabelPress label;
    label.state = c.start;
    LatchStep step{label};
    for (In input : c.inputs) {
        step = ApplyLabelInput(label, c.mode, input);
        label = step.next;
        if (step.click) ++*clicks;
    }
    return step;
}

const LatchMode Toggle{true, true, true};
const LatchMode Push{true, true, false};
const LatchMode Heading{true, false, true};
const LatchMode Disabled{false, true, true};
const LatchState Up{true, false};
const LatchState Down{false, false};

class LatchTable : public ::testing::TestWithParam<LatchCase> {};

TEST_P(LatchTable, EndsInExpectedStateWithExpectedClicks) {
    const LatchCase& c = GetParam();
    int clicks = 0;
    const LatchStep last = RunInputs(c, &clicks);
    EXPECT_EQ(last.next.state, c.end);
    EXPECT_FALSE(last.next.pressed);
    EXPECT_EQ(clicks, c.clicks);
}

INSTANTIATE_TEST_SUITE_P(
    Label3D, LatchTable,
    ::testing::Values(
        LatchCase{"ToggleOnce", Toggle, Up, {In::Press, In::Release}, Down, 1},
        LatchCase{"ToggleTwiceIsBackUp", Toggle, Up, {In::Press, In::Release, In::Press, In::Release}, Up, 2},
        LatchCase{"ToggleThreeTimesEndsSunken", Toggle, Up,
                  {In::Press, In::Release, In::Press, In::Release, In::Press, In::Release}, Down, 3},
        LatchCase{"ToggleFromSunkenRises", Toggle, Down, {In::Press, In::Release}, Up, 1},
        LatchCase{"PushRisesAgain", Push, Up, {In::Press, In::Release}, Up, 1},
        LatchCase{"HeadingKeepsLookButClicks", Heading, Up, {In::Press, In::Release}, Up, 1},
        LatchCase{"DisabledIgnoresAll", Disabled, Up, {In::Press, In::Release, In::Press, In::Release}, Up, 0},
        LatchCase{"ToggleCancelledRestores", Toggle, Up, {In::Press, In::ReleaseOutside}, Up, 0},
        LatchCase{"PushCancelledRestores", Push, Up, {In::Press, In::ReleaseOutside}, Up, 0},
        LatchCase{"CancelThenClickStillToggles", Toggle, Up, {In::Press, In::ReleaseOutside, In::Press, In::Release},
                  Down, 1},
        LatchCase{"ReleaseWithoutPressIgnored", Toggle, Up, {In::Release, In::ReleaseOutside}, Up, 0},
        LatchCase{"RepeatedPressCountsOnce", Toggle, Up, {In::Press, In::Press, In::Press, In::Release}, Down, 1}),
    [](const ::testing::TestParamInfo<LatchCase>& info) { return std::string(info.param.name); });

TEST(LabelLatch, NonLatchingIsSunkenWhileHeld) {
    LabelPress label;
    const LatchStep pressed = ApplyLabelInput(label, Push, In::Press);
    EXPECT_FALSE(pressed.next.state.raised);
    EXPECT_TRUE(pressed.repaint);
    EXPECT_FALSE(pressed.click);
    const LatchStep released = ApplyLabelInput(pressed.next, Push, In::Release);
    EXPECT_TRUE(released.next.state.raised);
    EXPECT_TRUE(released.repaint);
}

TEST(LabelLatch, ToggleChangesOnPressAndKeepsOnRelease) {
    LabelPress label;
    const LatchStep pressed = ApplyLabelInput(label, Toggle, In::Press);
    EXPECT_FALSE(pressed.next.state.raised);
    EXPECT_TRUE(pressed.next.state.latchDown);
    const LatchStep released = ApplyLabelInput(pressed.next, Toggle, In::Release);
    EXPECT_FALSE(released.next.state.raised);
    EXPECT_FALSE(released.next.state.latchDown);
    EXPECT_FALSE(released.repaint);
}

TEST(LabelLatch, CancelRestoresLatchDownTheOwnerLeftSet) {
    // An owner may leave LatchDown set; a cancelled press must give back exactly that.
    LabelPress label;
    label.state = LatchState{false, true};
    const LatchStep pressed = ApplyLabelInput(label, Toggle, In::Press);
    const LatchStep cancelled = ApplyLabelInput(pressed.next, Toggle, In::ReleaseOutside);
    EXPECT_EQ(cancelled.next.state, label.state);
    EXPECT_TRUE(cancelled.repaint);
    EXPECT_FALSE(cancelled.click);
}

}  // namespace
}  // namespace karvelon
