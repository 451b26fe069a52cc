#include "gui/common/progress_window.h"

#include <new>

#include "dialogs/dialog_25212_progress_window.h"
#include "gui/common/common_controls.h"
#include "gui/common/core_text.h"
#include "gui/common/gauge_bar.h"
#include "platform/toolkit_calls.h"

namespace karvelon::gui {

namespace {

const platform::DialogTemplate& ProgressTemplate() { return UsingCommonControls(resources::kDialog25212); }

}  // namespace

ProgressWindow::ProgressWindow(int startPercent, wxWindow* parent, Pump* pump)
    : platform::TemplateDialog(parent, ProgressTemplate()), percent_(startPercent), pump_(pump) {
    // Nothing ends this window but its code: Escape and Enter do nothing.
    Bind(wxEVT_BUTTON, [](wxCommandEvent&) {});
}

void ProgressWindow::Create() {
    SetupWindow();
    ShowModeless();
    LetThrough();
}

void ProgressWindow::SetupWindow() {
    if (gauge_ == nullptr) {
        gauge_ = Control<GaugeBar>(GaugeId);
        if (gauge_ != nullptr) gauge_->Show();
    }
    if (gauge_ != nullptr) gauge_->SetValue(percent_.Value());
}

void ProgressWindow::SetPercent(int percent) {
    if (!percent_.Set(percent)) return;
    if (gauge_ == nullptr) return;
    gauge_->SetValue(percent_.Value());
    if (pump_ != nullptr) pump_->LetThroughPaced(PumpKind::UiOnly);
}

void ProgressWindow::Delete() {
    Pump* pump = pump_;
    Hide();
    // The windows under it get their exposures in the pass below, so the next paint covers them
    // too, rather than a second paint of theirs a frame later.
    platform::SyncWithDisplay();
    Destroy();
    if (pump != nullptr) pump->LetThrough(PumpKind::UiOnly);
}

void ProgressWindow::LetThrough() {
    if (pump_ != nullptr) pump_->LetThrough(PumpKind::UiOnly);
}

ProgressWindowPort::~ProgressWindowPort() {
    if (ProgressWindow* window = window_.get()) window->Destroy();
    if (ProgressWindow* ahead = ahead_.get()) ahead->Destroy();
}

void ProgressWindowPort::PrepareAhead(wxWindow* over) {
    if (window_.get() != nullptr || over == nullptr || over->IsBeingDeleted()) return;
    if (ProgressWindow* ahead = ahead_.get()) {
        if (ahead->GetParent() == over) return;
        ahead_ = nullptr;
        ahead->Destroy();
    }
    ProgressWindow* ahead = nullptr;
    try {
        ahead = new ProgressWindow(0, over, pump_);
    } catch (const std::bad_alloc&) {
        return;  // the next Open makes its own
    }
    ahead->SetupWindow();
    platform::RealizeHidden(ahead);
    ahead_ = ahead;
}

void ProgressWindowPort::Open(const std::string& caption) {
    if (ProgressWindow* window = window_.get()) {
        ++depth_;
        window->SetTitle(CoreText(caption));
        return;
    }
    ProgressWindow* window = ahead_.get();
    if (window != nullptr && window->GetParent() == owner_.Parent()) {
        ahead_ = nullptr;
    } else {
        window = new ProgressWindow(0, owner_.Parent(), pump_);
    }
    window->SetTitle(CoreText(caption));
    window_ = window;
    depth_ = 1;
    window->Create();
}

void ProgressWindowPort::SetCaption(const std::string& caption) {
    if (ProgressWindow* window = window_.get()) window->SetTitle(CoreText(caption));
}

void ProgressWindowPort::SetPercent(int percent) {
    if (ProgressWindow* window = window_.get()) window->SetPercent(percent);
}

void ProgressWindowPort::Close() {
    ProgressWindow* window = window_.get();
    if (window == nullptr) {
        depth_ = 0;
        return;
    }
    if (--depth_ > 0) return;
    window_ = nullptr;
    window->Delete();
}

}  // namespace karvelon::gui
