#pragma once
// Sentences spoken in the program's own word sounds. A null Speech in Ports keeps the program
// silent.
namespace karvelon {

class Speech {
public:
    virtual ~Speech() = default;
    // The spoken match report of a new drawing: matchedNumbers numbers matched in plays plays.
    // Returns when it has been said. It is called in the middle of an insertion, so while it
    // waits it may let messages through only with PumpKind::UiOnly.
    virtual void SpeakMatchReport(int matchedNumbers, int plays) = 0;
};

}  // namespace karvelon
