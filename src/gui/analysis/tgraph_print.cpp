// Printing the chart: the print dialog and one page in one band, as one job, under the status window.
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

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

// The chart's page, made once printing begins, so that it prints in colour or not as chosen in
// the print dialog.
class ChosenGraphPage final : public platform::PrintContent {
public:
    ChosenGraphPage(const GraphModel& model, std::string header, wxPrintDialogData& settings)
        : model_(model), header_(std::move(header)), settings_(settings) {}

    int Paginate(wxDC& dc, const wxSize& pageSize) override {
        page_.emplace(model_, header_, settings_.GetPrintData().GetColour());
        page_->onPage = onPage;
        page_->onBand = onBand;
        return page_->Paginate(dc, pageSize);
    }
    void PageStarting(int page) override { page_->PageStarting(page); }
    void DrawBand(wxDC& dc, const platform::PrintBand& band) override { page_->DrawBand(dc, band); }

    std::function<void(int page)> onPage;
    std::function<void(int band)> onBand;

private:
    const GraphModel& model_;
    std::string header_;
    wxPrintDialogData& settings_;
    std::optional<GraphPrintout> page_;
};

}  // namespace

void TGraph::Print() {
    if (printing_) return;
    PrintingScope scope(printing_, *this);

    const std::string document = docName_.utf8_string();
    platform::PrintJob job(printData_, document);
    if (FileFolder) job.SetFileFolder(FileFolder());
    platform::EventPump pump;
    pump.LetThrough(PumpKind::UiOnly);

    ChosenGraphPage page(model_, GraphPrintHeader(document, LocalTimeNow()), printData_);
    PrintingStatus status(wxGetTopLevelParent(this), &pump, document, printData_, job);
    page.onPage = [&](int number) {
        if (!status.IsShown()) Invalidate();
        status.Page(number);
    };
    page.onBand = [&](int band) { status.Band(band); };

    const platform::PrintJob::Outcome outcome = job.Print(this, page);
    status.Close();
    if (outcome == platform::PrintJob::Outcome::Failed)
        wxMessageBox("Could not create printer device context", "Print Graph...", wxOK, this);
}

}  // namespace karvelon::gui
