#pragma once
// Ports that show nothing and answer every question, for the fuzz targets: a target must run
// thousands of inputs a second, with no window, file or wait.
#include "core/ports/ports.h"

namespace karvelon::fuzzing {

class SilentPrompter final : public Prompter {
public:
    int messages = 0;
    // No: keep going without saving, the answer that changes the least.
    void Message(const std::string&, const std::string&) override { ++messages; }
    int Question(const std::string&, const std::string&) override { return AnswerNo; }
    int MessageBox(const std::string&, const std::string&, BoxButtons, BoxIcon) override { return AnswerOk; }
};

class SilentProgress final : public Progress {
public:
    void Open(const std::string&) override {}
    void SetCaption(const std::string&) override {}
    void SetPercent(int) override {}
    void Close() override {}
};

class SilentPump final : public Pump {
public:
    void LetThrough(PumpKind) override {}
    bool Quitting() const override { return false; }
};

struct SilentPorts {
    SilentPrompter prompter;
    SilentProgress progress;
    SilentPump pump;
    Ports ports;
    SilentPorts() {
        ports.prompter = &prompter;
        ports.progress = &progress;
        ports.pump = &pump;
    }
};

}  // namespace karvelon::fuzzing
