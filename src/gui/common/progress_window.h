#pragma once
// The progress window (dialog 25212): a modeless window with a caption and a 0 to 100 gauge
// that lives for one long operation. It has no buttons and cannot stop the operation.
//
// The operation runs inside the handler that started it, so the window is only drawn when
// messages are let through: the window does that itself (UI events only, so no command runs
// meanwhile) when it is shown, when the shown percentage changes (at the pump's pace), and when it goes.
#include <cstdint>
#include <string>

#include <wx/weakref.h>

#include "core/controls/gauge_percent.h"
#include "core/ports/progress.h"
#include "core/ports/pump.h"
#include "dialogs/dialog_25212_progress_window.h"
#include "gui/common/dialog_owner.h"
#include "platform/template_dialog.h"

namespace karvelon::gui {

class GaugeBar;

class ProgressWindow : public platform::TemplateDialog {
public:
    static constexpr int TemplateId = 25212;
    static constexpr int GaugeId = resources::dialog25212::Gauge;

    // pump may be null (then nothing is let through). Set the caption (SetTitle) before Create.
    ProgressWindow(int startPercent, wxWindow* parent, Pump* pump);
    ProgressWindow(wxWindow* parent, Pump* pump) : ProgressWindow(0, parent, pump) {}

    // Shows the window centred over its parent (the screen without one) and draws it.
    void Create();
    // Callers pass done * 100 / total; kept within 0..100. Redraws only when the value changes.
    void SetPercent(int percent);
    // Hides and destroys the window, then lets the windows under it repaint. The object is
    // gone afterwards.
    void Delete();

    std::int16_t Percent() const { return static_cast<std::int16_t>(percent_.Value()); }
    // The gauge, once Create has set the window up.
    GaugeBar* Gauge() const { return gauge_; }

private:
    friend class ProgressWindowPort;
    void SetupWindow();
    void LetThrough();

    GaugePercent percent_;
    GaugeBar* gauge_ = nullptr;
    Pump* pump_;
};

// The Progress port on progress windows. Open makes a window over the owner's window; an Open
// while one is open only renames it and is matched by its own Close, so nested operations
// share one window, which goes with the outermost Close.
class ProgressWindowPort final : public Progress {
public:
    ProgressWindowPort(const DialogOwner& owner, Pump* pump) : owner_(owner), pump_(pump) {}
    ~ProgressWindowPort() override;

    void Open(const std::string& caption) override;
    void SetCaption(const std::string& caption) override;
    void SetPercent(int percent) override;
    void Close() override;

    // The open window, or null.
    ProgressWindow* Window() const { return window_.get(); }

    // Between operations: builds the next window, hidden, over `over` (the window the next
    // operation will run over), so that an Open over it only captions and shows it. An Open
    // over another window makes one as usual and leaves this one ready.
    void PrepareAhead(wxWindow* over);
    // Whether window is the one built ahead (hidden, not yet opened).
    bool IsAhead(const wxWindow* window) const { return window != nullptr && window == ahead_.get(); }

private:
    const DialogOwner& owner_;
    Pump* pump_;
    wxWeakRef<ProgressWindow> window_;  // also cleared when a parent takes the window with it
    wxWeakRef<ProgressWindow> ahead_;   // hidden, ready for the next Open over its parent
    int depth_ = 0;
};

}  // namespace karvelon::gui
