// The Tables menu: each command builds its table over the drawings and opens it in the table
// dialog over the client area, with the game view hidden until the dialog has gone.
#include <string>
#include <vector>

#include <wx/html/helpdlg.h>
#include <wx/html/helpwnd.h>
#include <wx/html/htmlwin.h>

#include "app_fixture.h"
#include "core/app/command_ids.h"
#include "gui/tables/table_dialog.h"
#include "platform/help.h"

namespace karvelon::testing {
namespace {

namespace c = commands;

const ModalScript::Match Table = ModalScript::Match::Template(gui::TableDialog::TemplateId);

// Drawings of a game on 1..49 with distinct numbers, so every table has rows.
void FillDrawings(GameState& state, int picks, int bonus) {
    int i = 0;
    for (PlayList* node = state.HistoryHead; node != nullptr; node = node->Next, ++i)
        for (int t = 0; t < picks + bonus; ++t) {
            const auto n = static_cast<std::int8_t>((i * 5 + t * 7) % 49 + 1);
            if (t < picks) node->Pick[t] = n;
            else node->Bonus[t - picks] = n;
        }
}

TEST_F(AppTest, NumberHistoryOpensOverTheHiddenViewAndItsHelpAtItsTopic) {
    Start();
    OpenGame(6, 1, false, 30, 0);
    FillDrawings(State(), 6, 1);
    bool hidden = false;
    std::string title;
    std::int32_t rows = 0;
    wxString helpPage;
    ModalScript script;
    script.Act([&](wxDialog& d) {
        hidden = !view->IsShown();
        title = d.GetTitle().utf8_string();
        rows = dynamic_cast<gui::TableDialog&>(d).Table().RowCount();
        SaveScreenshot(&d, "app/table_number_history");
        // Help over the table is a modal help dialog of its own
        script.Act([&](wxDialog& help) {
            if (auto* book = wxDynamicCast(&help, wxHtmlHelpDialog)) {
                WaitUntil([&] { return !book->GetHelpWindow()->GetHtmlWindow()->GetOpenedPage().empty(); });
                helpPage = book->GetHelpWindow()->GetHtmlWindow()->GetOpenedPage();
            }
            help.EndModal(wxID_CANCEL);
        });
        ClickOn(d.FindWindow(gui::TableDialog::HelpId));
        dynamic_cast<gui::TableDialog&>(d).SendCommand(gui::TableDialog::CloseId);
    }, Table);
    PickFromMenu(c::TablesNumberHistory);
    EXPECT_TRUE(hidden);
    EXPECT_TRUE(view->IsShown());
    EXPECT_EQ(title, "Number History");
    EXPECT_EQ(rows, 49);
    EXPECT_TRUE(helpPage.EndsWith("table_number_history.html")) << helpPage.utf8_string();
    EXPECT_EQ(State().HistoryCount, 30);
}

TEST_F(AppTest, EveryTablesCommandOpensItsTable) {
    Start();
    OpenGame(6, 1, false, 12, 0);
    FillDrawings(State(), 6, 1);
    struct Expected {
        int command;
        const char* caption;
    };
    const Expected expected[] = {
        {c::TablesNumberHistory, "Number History"}, {c::TablesAssociates, "Associates"},
        {c::TablesPairs, "Pairs"},                   {c::TablesTriads, "Triads"},
        {c::TablesOddAndEven, "Odd/Even Counts"},    {c::TablesSums, "Sums"},
        {c::TablesPartitions, "Partitions"},         {c::TablesOnesDuplicates, "Ones Place Duplicates"},
        {c::TablesTensDuplicates, "Tens Place Duplicates"},
    };
    for (const Expected& e : expected) {
        std::string title;
        std::int32_t rows = 0;
        ModalScript script;
        script.Act([&](wxDialog& d) {
            title = d.GetTitle().utf8_string();
            rows = dynamic_cast<gui::TableDialog&>(d).Table().RowCount();
            PressKey(WXK_ESCAPE);
        }, Table);
        PickFromMenu(e.command);
        EXPECT_EQ(title, e.caption);
        EXPECT_GT(rows, 0) << e.caption;
        EXPECT_TRUE(view->IsShown());
    }
}

TEST_F(AppTest, RepeatGameTablesOpenToo) {
    Start();
    OpenGame(4, 0, true, 10, 0);
    int i = 0;
    for (PlayList* node = State().HistoryHead; node != nullptr; node = node->Next, ++i)
        for (int t = 0; t < 4; ++t) node->Pick[t] = static_cast<std::int8_t>(t < 2 ? 7 : (i + t) % 49 + 1);
    for (int command : {c::TablesDoubles, c::TablesTriples, c::TablesQuads, c::TablesDuplications}) {
        std::string title;
        ModalScript script;
        script.Act([&](wxDialog& d) {
            title = d.GetTitle().utf8_string();
            PressKey(WXK_ESCAPE);
        }, Table);
        PickFromMenu(command);
        EXPECT_FALSE(title.empty()) << command;
    }
}

}  // namespace
}  // namespace karvelon::testing
