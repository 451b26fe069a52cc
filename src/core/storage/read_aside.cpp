#include "core/storage/read_aside.h"

#include <algorithm>
#include <chrono>
#include <system_error>
#include <utility>

namespace karvelon {

ReadAside::~ReadAside() { Stop(); }

bool ReadAside::Start(std::function<void(ReadAside&)> read) {
    try {
        thread_ = std::thread([this, read = std::move(read)] {
            try {
                read(*this);
            } catch (...) {
                const std::lock_guard<std::mutex> lock(mutex_);
                failure_ = std::current_exception();
            }
            const std::lock_guard<std::mutex> lock(mutex_);
            ended_ = true;
            changed_.notify_all();
        });
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

void ReadAside::OnProgramThread(const std::function<void()>& call) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (!listening_) return;
    call_ = &call;
    changed_.notify_all();
    changed_.wait(lock, [&] { return call_ == nullptr || !listening_; });
    call_ = nullptr;
}

void ReadAside::Reached() {
    const std::lock_guard<std::mutex> lock(mutex_);
    ++reached_;
    changed_.notify_all();
}

void ReadAside::Percent(int stage, int percent) {
    percent_.store(stage * 1000 + std::clamp(percent, 0, 100), std::memory_order_relaxed);
}

void ReadAside::Await(int steps, int stage, const std::function<void(int)>& showPercent, Pump* pump) {
    // The wait is cut into short slices so the gauge and the windows go on between them.
    constexpr auto Slice = std::chrono::milliseconds(5);
    int shown = -1;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        // A call handed over after the step awaited belongs to a later wait: the reading
        // waits for each of its calls, so every call before the step has been done.
        const bool reached = reached_ >= steps || ended_;
        if (call_ != nullptr && !reached) {
            const std::function<void()>* call = call_;
            lock.unlock();
            (*call)();
            lock.lock();
            call_ = nullptr;
            changed_.notify_all();
            continue;
        }
        lock.unlock();
        // The stage's last gauge is shown before the wait ends, too.
        const int percent = percent_.load(std::memory_order_relaxed);
        if (percent >= 0 && percent / 1000 == stage && percent != shown) {
            shown = percent;
            if (showPercent) showPercent(percent % 1000);
        }
        if (reached) return;
        if (pump) pump->LetThroughPaced(PumpKind::UiOnly);
        lock.lock();
        changed_.wait_for(lock, Slice, [&] { return call_ != nullptr || reached_ >= steps || ended_; });
    }
}

void ReadAside::RethrowFailure() {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void ReadAside::Finish() {
    Stop();
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void ReadAside::Stop() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        listening_ = false;
        changed_.notify_all();
    }
    if (thread_.joinable()) thread_.join();
}

AsidePorts::AsidePorts(ReadAside& aside, Prompter* prompter, int stage)
    : prompter_(aside, prompter), gauge_(aside, stage) {
    ports_.prompter = prompter ? &prompter_ : nullptr;
    ports_.progress = &gauge_;
}

void AsidePorts::HandedPrompter::Message(const std::string& caption, const std::string& text) {
    aside_.OnProgramThread([&] { prompter_->Message(caption, text); });
}

int AsidePorts::HandedPrompter::Question(const std::string& caption, const std::string& text) {
    int answer = AnswerCancel;
    aside_.OnProgramThread([&] { answer = prompter_->Question(caption, text); });
    return answer;
}

int AsidePorts::HandedPrompter::MessageBox(const std::string& caption, const std::string& text, BoxButtons buttons,
                                           BoxIcon icon) {
    int answer = AnswerCancel;
    aside_.OnProgramThread([&] { answer = prompter_->MessageBox(caption, text, buttons, icon); });
    return answer;
}

}  // namespace karvelon
