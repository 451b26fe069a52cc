#pragma once
// "Let waiting messages through". UiOnly lets repaints and housekeeping through but holds user
// input back, so no command runs in the middle of an operation; All lets everything through
// (used only where one window must stay usable, under a busy scope).
namespace karvelon {

enum class PumpKind { UiOnly, All };

class Pump {
public:
    virtual ~Pump() = default;
    virtual void LetThrough(PumpKind kind) = 0;
    // True once the program has been asked to quit.
    virtual bool Quitting() const = 0;
};

}  // namespace karvelon
