#pragma once
// The settings a picture player and a sound player share.
namespace karvelon {

class wpPlayerObject {
public:
    // A negative repeat count becomes 0.
    wpPlayerObject(int whenBusy, int repeatCount, int mode)
        : Mode(mode), WhenBusy(whenBusy), RepeatCount(repeatCount < 0 ? 0 : repeatCount) {}
    virtual ~wpPlayerObject() = default;
    wpPlayerObject(const wpPlayerObject&) = delete;
    wpPlayerObject& operator=(const wpPlayerObject&) = delete;

    virtual bool Start() { return false; }
    virtual bool Stop() { return false; }
    virtual bool IsReady() { return false; }
    virtual bool IsValid() { return false; }
    int GetRepeatCount() const { return RepeatCount; }
    void SetRepeatCount(int count) { RepeatCount = count < 0 ? 0 : count; }

    int Mode;           // how a sound plays (0 start, 1 to its end, 2 hooked repeats, 3 wait)
    int WhenBusy;       // what Play does when the output is not ready
    int Error = 0;      // last error of the player (wpError)
    int RepeatCount;    // never negative
    bool StopRequested = false;
    bool Playing = false;  // a sound loop runs
};

}  // namespace karvelon
