#pragma once
// Reading beside the program's thread: a long read (a large load's record chains) runs on a
// thread of its own while the program's thread goes on showing the operation (its progress
// window, then the list and the graph of what is read so far) instead of waiting for it.
//
// The reading never touches the program's windows: what it has to say to the user it hands to
// the program's thread (AsidePorts), in order, and it waits for each call to be done there, as
// it would on one thread. The program's thread does those calls while it waits for the reading
// to reach a point (Await), moves the gauge and lets waiting messages through meanwhile.
#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "core/ports/ports.h"

namespace karvelon {

class ReadAside {
public:
    ReadAside() = default;
    // Waits for the reading to end; calls it still hands over are not done.
    ~ReadAside();
    ReadAside(const ReadAside&) = delete;
    ReadAside& operator=(const ReadAside&) = delete;

    // Starts read on a thread of its own; false (nothing started) when none can be started.
    bool Start(std::function<void(ReadAside&)> read);

    // From the reading: runs call on the program's thread and returns once it has run (at
    // once, not run, after the program's thread stopped listening).
    void OnProgramThread(const std::function<void()>& call);
    // From the reading: one more of its steps is done.
    void Reached();
    // From the reading: the gauge of the given stage (0 to 100), shown while the program's
    // thread waits in that stage.
    void Percent(int stage, int percent);

    // On the program's thread: returns once `steps` steps are done or the reading ended, doing
    // the calls handed over meanwhile, giving the gauge of `stage` to showPercent when it
    // moves, and letting waiting messages through at the pump's pace.
    void Await(int steps, int stage, const std::function<void(int)>& showPercent, Pump* pump);
    // On the program's thread, once a wait has returned: rethrows what the reading threw if it
    // ended so; a reading still going on is not waited for.
    void RethrowFailure();
    // Waits for the reading to end; rethrows what it threw.
    void Finish();

private:
    void Stop();

    std::mutex mutex_;
    std::condition_variable changed_;
    const std::function<void()>* call_ = nullptr;  // handed over, not yet done
    bool listening_ = true;
    bool ended_ = false;
    int reached_ = 0;
    std::atomic<int> percent_{-1};  // stage * 1000 + percent
    std::exception_ptr failure_;
    std::thread thread_;
};

// The ports a reading beside the program's thread uses: messages and questions go to the
// program's prompter through the reading's hand-over, the gauge of the given stage to
// ReadAside::Percent. Nothing else is there.
class AsidePorts {
public:
    AsidePorts(ReadAside& aside, Prompter* prompter, int stage);
    AsidePorts(const AsidePorts&) = delete;
    AsidePorts& operator=(const AsidePorts&) = delete;
    const Ports& ports() const { return ports_; }

private:
    class HandedPrompter final : public Prompter {
    public:
        HandedPrompter(ReadAside& aside, Prompter* prompter) : aside_(aside), prompter_(prompter) {}
        void Message(const std::string& caption, const std::string& text) override;
        int Question(const std::string& caption, const std::string& text) override;
        int MessageBox(const std::string& caption, const std::string& text, BoxButtons buttons, BoxIcon icon) override;

    private:
        ReadAside& aside_;
        Prompter* prompter_;
    };
    class StageGauge final : public Progress {
    public:
        StageGauge(ReadAside& aside, int stage) : aside_(aside), stage_(stage) {}
        void Open(const std::string&) override {}
        void SetCaption(const std::string&) override {}
        void SetPercent(int percent) override { aside_.Percent(stage_, percent); }
        void Close() override {}

    private:
        ReadAside& aside_;
        int stage_;
    };

    HandedPrompter prompter_;
    StageGauge gauge_;
    Ports ports_;
};

}  // namespace karvelon
