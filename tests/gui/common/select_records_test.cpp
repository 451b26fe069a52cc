// The record range selection: what OK makes of the typed numbers, Cancel, and Help.
#include "gui/common/select_records.h"

#include <gtest/gtest.h>
#include <wx/textctrl.h>

#include "gui_support/gui_test.h"
#include "support/fake_game_windows.h"

namespace karvelon::gui {
namespace {

using testing::ModalScript;

const ModalScript::Match Selection = ModalScript::Match::Template(SelectRecords::TemplateId);

TEST(SelectRecords, OkSelectsTheTypedRangeWithinTheList) {
    struct Case {
        const char* start;
        const char* end;
        int count;
        const char* selected;  // as the list records it
    };
    const Case cases[] = {
        {"", "", 20, "list.select:1-1"},
        {"0", "5", 20, "list.select:1-5"},
        {"7", "3", 20, "list.select:7-7"},
        {"2", "99", 20, "list.select:2-20"},
        {"1", "20", 20, "list.select:-1--1"},  // the whole list is no selection
        {"4", "6", 0, "list.select:-1--1"},    // an empty list has nothing to select
        {"10001", "10250", 25000, "list.select:10001-10250"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + ".." + c.end);
        testing::CallLog log;
        testing::FakeRecordList list(log);
        SelectRecords dialog(nullptr, list, c.count);
        ModalScript script;
        script.Act([&](wxDialog& d) {
            testing::FocusOn(d.FindWindow(SelectRecords::StartId));
            for (const char* k = c.start; *k; ++k) testing::PressKey(*k);
            testing::FocusOn(d.FindWindow(SelectRecords::EndId));
            for (const char* k = c.end; *k; ++k) testing::PressKey(*k);
            testing::PressKey(WXK_RETURN);
        }, Selection);
        EXPECT_EQ(dialog.RunModal(), 1);
        EXPECT_EQ(log.calls, std::vector<std::string>{c.selected});
    }
}

TEST(SelectRecords, FieldsStartEmptyAndTakeRecordNumbersOfLargeLists) {
    testing::CallLog log;
    testing::FakeRecordList list(log);
    SelectRecords dialog(nullptr, list, 2000000);
    auto* start = dialog.Control<wxTextCtrl>(SelectRecords::StartId);
    EXPECT_EQ(start->GetValue(), "");
    EXPECT_EQ(dialog.Control<wxTextCtrl>(SelectRecords::EndId)->GetValue(), "");
    ModalScript script;
    script.Act([&](wxDialog&) {
        testing::FocusOn(start);
        for (char k : std::string("1234567")) testing::PressKey(k);
        testing::SaveScreenshot(&dialog, "select_records");
        testing::PressKey(WXK_RETURN);
    }, Selection);
    dialog.RunModal();
    EXPECT_EQ(log.calls, std::vector<std::string>{"list.select:1234567-1234567"});
}

TEST(SelectRecords, CancelAndEscapeChangeNothingAndHelpOpensTopic1170) {
    testing::CallLog log;
    testing::FakeRecordList list(log);
    std::vector<int> topics;
    for (int key : {0, static_cast<int>(WXK_ESCAPE)}) {
        SelectRecords dialog(nullptr, list, 20, [&](int topic) { topics.push_back(topic); });
        ModalScript script;
        script.Act([&](wxDialog& d) {
            testing::ClickOn(d.FindWindow(SelectRecords::HelpId));
            EXPECT_TRUE(d.IsModal()) << "Help keeps the dialog open";
            if (key) testing::PressKey(key);
            else testing::ClickOn(d.FindWindow(2));
        }, Selection);
        EXPECT_EQ(dialog.RunModal(), 2);
        EXPECT_EQ(script.seen().back().title, "Select Records For Processing");
    }
    EXPECT_TRUE(log.calls.empty());
    EXPECT_EQ(topics, (std::vector<int>{1170, 1170}));
}

}  // namespace
}  // namespace karvelon::gui
