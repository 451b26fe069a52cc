// The printing status window: its four texts, the band only when asked for, and its look.
#include "gui/common/printing_dialog.h"

#include <gtest/gtest.h>
#include <wx/cmndata.h>
#include <wx/stattext.h>

#include "gui_support/gui_test.h"
#include "platform/print_job.h"
#include "platform/pumps.h"

namespace karvelon::gui {
namespace {

std::string ItemText(PrintingDialog* dialog, int id) {
    return dialog->Control<wxStaticText>(id)->GetLabelText().utf8_string();
}

TEST(PrintingDialog, ShowsDocumentPrinterAndPage) {
    platform::EventPump pump;
    auto* dialog = new PrintingDialog(nullptr, &pump);
    dialog->Create();
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(dialog->GetTitle(), "Printing...");
    dialog->SetDocument("Lotto 6/49");
    dialog->SetDevice("Office LaserJet", "LPT1:");
    dialog->SetPage(1);
    dialog->SetPage(2);
    EXPECT_EQ(ItemText(dialog, PrintingDialog::DocumentId), "Printing Lotto 6/49 to");
    EXPECT_EQ(ItemText(dialog, PrintingDialog::DeviceId), "Office LaserJet on LPT1:");
    EXPECT_EQ(ItemText(dialog, PrintingDialog::PageId), "Page: 2");
    EXPECT_EQ(ItemText(dialog, PrintingDialog::BandId), "") << "only the graph printout names bands";
    testing::SaveScreenshot(dialog, "printing_dialog");
    dialog->SetBand(3);
    EXPECT_EQ(ItemText(dialog, PrintingDialog::BandId), "Band: 3");
    dialog->Delete();
    testing::Settle();
}

TEST(PrintingDialog, ALongDocumentNameIsCutAt255Characters) {
    auto* dialog = new PrintingDialog(nullptr, nullptr);
    dialog->SetDocument(std::string(400, 'x'));
    const std::string shown = ItemText(dialog, PrintingDialog::DocumentId);
    EXPECT_EQ(shown.size(), 255u);
    EXPECT_EQ(shown.rfind("Printing xxx", 0), 0u);
    dialog->Destroy();
}

// The status of one printout: no window before the first page; then the document and where the
// pages go, the file of Print to File when there is one; gone on Close.
TEST(PrintingStatus, ComesUpWithTheFirstPageAndNamesTheFile) {
    platform::EventPump pump;
    wxPrintDialogData settings;
    settings.GetPrintData().SetFilename("/tmp/out/plays.pdf");
    platform::PrintJob job(settings, "Lotto 6/49");
    auto openWindows = [] {
        int n = 0;
        for (wxWindow* w : wxTopLevelWindows)
            if (dynamic_cast<PrintingDialog*>(w) && !wxPendingDelete.Member(w)) ++n;
        return n;
    };
    PrintingStatus status(nullptr, &pump, "Lotto 6/49", settings, job);
    status.Band(1);
    EXPECT_FALSE(status.IsShown());
    EXPECT_EQ(openWindows(), 0);

    status.Page(1);
    status.Page(2);
    status.Band(4);
    ASSERT_TRUE(status.IsShown());
    ASSERT_EQ(openWindows(), 1);
    PrintingDialog* shown = nullptr;
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* d = dynamic_cast<PrintingDialog*>(w)) shown = d;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(ItemText(shown, PrintingDialog::DocumentId), "Printing Lotto 6/49 to");
    EXPECT_EQ(ItemText(shown, PrintingDialog::DeviceId), job.PrinterName() + " on /tmp/out/plays.pdf");
    EXPECT_EQ(ItemText(shown, PrintingDialog::PageId), "Page: 2");
    EXPECT_EQ(ItemText(shown, PrintingDialog::BandId), "Band: 4");
    testing::SaveScreenshot(shown, "printing_status");

    status.Close();
    EXPECT_FALSE(status.IsShown());
    testing::Settle();
    EXPECT_EQ(openWindows(), 0);
}

}  // namespace
}  // namespace karvelon::gui
