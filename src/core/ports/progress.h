#pragma once
// A modeless progress window with a caption and a 0-100 gauge, open around one operation.
#include <string>

namespace karvelon {

class Progress {
public:
    virtual ~Progress() = default;
    virtual void Open(const std::string& caption) = 0;
    // Names the next stage of the same operation; the gauge keeps its value.
    virtual void SetCaption(const std::string& caption) = 0;
    // Percent is clamped to 0..100 by the window.
    virtual void SetPercent(int percent) = 0;
    virtual void Close() = 0;
};

// Opens on construction, closes on every exit path.
class ProgressScope {
public:
    ProgressScope(Progress& progress, const std::string& caption) : progress_(progress) { progress_.Open(caption); }
    ~ProgressScope() { progress_.Close(); }
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;
    void SetPercent(int percent) { progress_.SetPercent(percent); }

private:
    Progress& progress_;
};

}  // namespace karvelon
