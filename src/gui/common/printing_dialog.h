#pragma once
// The printing status window (dialog 25220): which document goes to which printer, and the page
// and band being printed. Modeless, for the life of one printout; it cannot stop it.
#include <string>

#include "core/ports/pump.h"
#include "dialogs/dialog_25220.h"
#include "platform/template_dialog.h"

namespace karvelon::gui {

class PrintingDialog : public platform::TemplateDialog {
public:
    static constexpr int TemplateId = 25220;
    static constexpr int DocumentId = resources::dialog25220::Document;
    static constexpr int DeviceId = resources::dialog25220::Device;
    static constexpr int PageId = 119;
    static constexpr int BandId = 120;

    // pump may be null (then nothing is let through).
    PrintingDialog(wxWindow* parent, Pump* pump);

    // Shows the window and lets waiting messages through once (UI events only), so it is drawn.
    void Create();
    // "Printing <name> to".
    void SetDocument(const std::string& name);
    // "<device> on <port>".
    void SetDevice(const std::string& device, const std::string& port);
    // "Page: <n>", counted from 1; shown at once.
    void SetPage(int page);
    // "Band: <n>" (only the graph printout prints in bands); shown at once.
    void SetBand(int band);
    // Destroys the window; the object is gone afterwards.
    void Delete();

private:
    void SetItemText(int id, const std::string& text, bool showNow);

    Pump* pump_;
};

}  // namespace karvelon::gui
