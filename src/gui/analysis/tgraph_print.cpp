// Printing the chart: the print dialog, then one page in one band under the status window.
#include <ctime>

#include <wx/msgdlg.h>
#include <wx/print.h>
#include <wx/toplevel.h>

#include "gui/analysis/graph_printout.h"
#include "gui/analysis/tgraph.h"
#include "gui/common/printing_dialog.h"
#include "platform/print_job.h"
#include "platform/pumps.h"

namespace karvelon::gui {
namespace {

// Clears the printing flag on every way out and shows the chart on the screen again.
class PrintingScope {
public:
    PrintingScope(bool& printing, TGraph& graph) : printing_(printing), graph_(graph) { printing_ = true; }
    ~PrintingScope() {
        printing_ = false;
        graph_.Invalidate();
    }
    PrintingScope(const PrintingScope&) = delete;
    PrintingScope& operator=(const PrintingScope&) = delete;

private:
    bool& printing_;
    TGraph& graph_;
};

std::tm LocalTimeNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

}  // namespace

void TGraph::Print() {
    if (printing_) return;
    PrintingScope scope(printing_, *this);

    const std::string document = docName_.utf8_string();
    platform::PrintJob job(printData_, document);
    platform::PrintRange range;
    range.choosable = false;
    if (!job.ChooseRange(this, range)) return;
    Invalidate();
    platform::EventPump pump;
    pump.LetThrough(PumpKind::UiOnly);

    const wxPrintData& settings = printData_.GetPrintData();
    GraphPrintout page(model_, GraphPrintHeader(document, LocalTimeNow()), settings.GetColour());
    auto* status = new PrintingDialog(wxGetTopLevelParent(this), &pump);
    status->Create();
    status->SetDocument(document);
    const std::string output = settings.GetFilename().utf8_string();
    status->SetDevice(job.PrinterName(), output.empty() ? job.PrinterName() : output);
    page.onPage = [status](int number) { status->SetPage(number); };
    page.onBand = [status](int band) { status->SetBand(band); };

    const bool printed = job.PrintOnPrinter(this, page);
    status->Delete();
    if (!printed && wxPrinter::GetLastError() != wxPRINTER_CANCELLED)
        wxMessageBox("Could not create printer device context", "Print Graph...", wxOK, this);
}

}  // namespace karvelon::gui
