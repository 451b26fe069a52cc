// The printing status window: its four texts, the band only when asked for, and its look.
#include "gui/common/printing_dialog.h"

#include <gtest/gtest.h>
#include <wx/stattext.h>

#include "gui_support/gui_test.h"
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

}  // namespace
}  // namespace karvelon::gui
