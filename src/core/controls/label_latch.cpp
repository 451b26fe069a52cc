#include "core/controls/label_latch.h"

namespace karvelon {

LatchState SelectLatch(LatchState state, const LatchMode& mode) {
    if (!mode.enabled || !mode.clickable) return state;
    if (mode.latching) {
        if (state.latchDown) {
            state.latchDown = false;  // the release half of a toggle
            return state;
        }
        state.latchDown = true;
    }
    state.raised = !state.raised;
    return state;
}

LatchStep ApplyLabelInput(const LabelPress& label, const LatchMode& mode, LabelInput input) {
    LatchStep step;
    step.next = label;
    if (!mode.enabled) return step;
    switch (input) {
    case LabelInput::Press:
        if (label.pressed) return step;
        step.next.pressed = true;
        step.next.beforePress = label.state;
        step.next.state = SelectLatch(label.state, mode);
        step.repaint = step.next.state.raised != label.state.raised;
        return step;
    case LabelInput::Release:
        if (!label.pressed) return step;
        step.next.pressed = false;
        step.next.state = SelectLatch(label.state, mode);
        step.repaint = step.next.state.raised != label.state.raised;
        step.click = true;
        return step;
    case LabelInput::ReleaseOutside:
        if (!label.pressed) return step;
        step.next.pressed = false;
        step.next.state = label.beforePress;
        step.repaint = true;
        return step;
    }
    return step;
}

}  // namespace karvelon
