#pragma once
// How a 3-D label answers presses and releases. The label is a button: it gets one select
// notification when pressed and one when released. A latching label (a toggle) changes on the
// press and ignores the release; a non-latching one sinks on the press and rises on the release.
// A heading (not clickable) never changes but still tells its owner it was clicked.

namespace karvelon {

// The owner's settings of the label.
struct LatchMode {
    bool enabled = true;
    bool clickable = true;  // Label3D::Clickable
    bool latching = true;   // Label3D::Latching
};

// What the label shows and which half of a press/release pair comes next.
struct LatchState {
    bool raised = true;      // Label3D::Raised
    bool latchDown = false;  // Label3D::LatchDown
    friend bool operator==(const LatchState&, const LatchState&) = default;
};

// One select notification. Returns the state after it.
LatchState SelectLatch(LatchState state, const LatchMode& mode);

// Press: mouse button or Space down. Release: let go over the label (a click).
// ReleaseOutside: let go elsewhere, which cancels the press.
enum class LabelInput { Press, Release, ReleaseOutside };

struct LabelPress {
    LatchState state;
    bool pressed = false;
    LatchState beforePress;  // what a cancelled press goes back to
};

struct LatchStep {
    LabelPress next;
    bool repaint = false;  // the look may have changed
    bool click = false;    // notify the owner with the control id
};

// The label after one input. A disabled label ignores every input. A cancelled press restores
// the state from before the press and sends no click; an input that does not fit (a release
// without a press, a second press) changes nothing.
LatchStep ApplyLabelInput(const LabelPress& label, const LatchMode& mode, LabelInput input);

}  // namespace karvelon
