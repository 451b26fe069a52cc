// The date and number fields in a dialog: typing filtered by the picture and the allowed
// characters, and OK refused with the framework's message while a field does not fit.
#include <gtest/gtest.h>
#include <wx/textctrl.h>

#include "gui/common/picture_edit.h"
#include "gui/common/range_edit.h"
#include "gui_support/gui_test.h"
#include "platform/template_dialog.h"

namespace karvelon::gui {
namespace {

using platform::ControlKind;
using testing::ModalScript;

// Types into and submits a small dialog with one date field and two number fields, to check both
// stages of input control. The first test sends single keys and reads what the field kept, which
// exercises the filter on typing. The second writes values directly and clicks OK, which exercises
// the check of the whole dialog with its message and focus. Each case gets a new dialog, so no
// text or focus carries over, and a script step acts while RunModal blocks.
enum : int { DateId = 21001, PickId = 21002, BonusId = 21003 };

platform::DialogTemplate FieldsTemplate() {
    platform::DialogTemplate t;
    // Must equal the id in Fields below, or the scripts would not recognise the dialog.
    t.id = 25991;
    t.caption = "Fields";
    t.cx = 160, t.cy = 80;
    t.controls = {
        {DateId, ControlKind::Edit, "", 10, 10, 60, 12},
        {PickId, ControlKind::Edit, "", 10, 28, 30, 12},
        {BonusId, ControlKind::Edit, "", 10, 46, 30, 12},
        {1, ControlKind::Button, "OK", 100, 10, 40, 14, platform::ControlDefault},
        {2, ControlKind::Button, "Cancel", 100, 28, 40, 14},
    };
    return t;
}

// A dialog that checks its fields on OK, as the record editor does.
class FieldsDialog final : public platform::TemplateDialog {
public:
    FieldsDialog() : TemplateDialog(nullptr, FieldsTemplate()) {
        // The rules are attached once the template's controls exist, and Validate applies them
        // later. The order of the fields here is also the order in which the tests expect failures
        // to be reported.
        PictureEdit(this, DateId);
        RangeEdit(this, PickId, 1, 49);
        RangeEdit(this, BonusId, 1, 49);
        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
            // A failed check leaves the dialog open, with the message already shown and the focus
            // on the field.
            if (Validate()) EndDialog(1);
        }, 1);
    }
    wxTextCtrl* Field(int id) const { return Control<wxTextCtrl>(id); }
};

const ModalScript::Match Fields = ModalScript::Match::Template(25991);

// Sends one key at a time, so every character is judged against the text kept so far.
void Type(const std::string& keys) {
    for (char c : keys) testing::PressKey(c);
}

TEST(FieldEdits, TypingKeepsOnlyWhatTheFieldTakes) {
    struct Case {
        int id;
        const char* typed;
        const char* kept;
    };
    // With "1/2/1994", 1 is kept, the slash is refused because a digit is due, and 2 and the next
    // slash give "12/". Then 1 and 9 are kept, and the last 9 and the 4 are refused because a
    // slash is due.
    const Case cases[] = {
        {DateId, "01/02/1994", "01/02/1994"},
        {DateId, "1/2/1994", "12/19"},       // a slash or digit where the picture has none is refused
        {DateId, "01/02/19945", "01/02/1994"},  // no more than the picture
        {DateId, "ab01", "01"},
        {PickId, "4x9", "49"},
        {PickId, "-7", "7"},                 // no minus for a range from 1
        {PickId, "123", "12"},               // two characters
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        FieldsDialog dialog;
        std::string kept;
        ModalScript script;
        script.Act([&](wxDialog&) {
            testing::FocusOn(dialog.Field(c.id));
            Type(c.typed);
            kept = dialog.Field(c.id)->GetValue().utf8_string();
            // Ends with 2 to pass by the OK handler, since many of the kept texts would not
            // validate.
            dialog.EndDialog(2);
        }, Fields);
        dialog.RunModal();
        EXPECT_EQ(kept, c.kept);
    }
}

TEST(FieldEdits, OkIsRefusedWithTheMessageAndFocusOnTheFirstFieldThatFails) {
    struct Case {
        const char* what;
        const char* date;
        const char* pick;
        const char* bonus;
        bool bonusEnabled;
        std::string message;  // empty: OK ends the dialog
        // The id of the field that must have the focus after a refusal, or 0 where OK succeeds and
        // focus is not checked.
        int focused;
    };
    const Case cases[] = {
        {"all fit", "01/02/1994", "49", "1", true, "", 0},
        {"date not filled", "01/02/19", "49", "1", true, "Input does not conform to picture:\n\"##/##/####\"", DateId},
        {"date written short", "1/2/1994", "49", "1", true, "Input does not conform to picture:\n\"##/##/####\"", DateId},
        {"pick above the range", "01/02/1994", "50", "1", true, "Value is not in the range 1 to 49.", PickId},
        {"empty pick counts as 0", "01/02/1994", "", "1", true, "Value is not in the range 1 to 49.", PickId},
        {"first failing field", "01/02/1994", "1", "0", true, "Value is not in the range 1 to 49.", BonusId},
        {"disabled field not checked", "01/02/1994", "7", "0", false, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FieldsDialog dialog;
        // Setting the value directly gets round the typing filter, so the check on OK also meets
        // texts such as "1/2/1994" that could not be typed.
        dialog.Field(DateId)->ChangeValue(c.date);
        dialog.Field(PickId)->ChangeValue(c.pick);
        dialog.Field(BonusId)->ChangeValue(c.bonus);
        // Only the last case disables the field: its 0 lies outside 1 to 49 but must not stop OK.
        dialog.Field(BonusId)->Enable(c.bonusEnabled);
        bool stayedOpen = false;
        wxWindow* focused = nullptr;
        ModalScript script;
        script.Act([&](wxDialog& d) {
            testing::ClickOn(d.FindWindow(1));
            stayedOpen = d.IsModal();
            focused = wxWindow::FindFocus();
            // Only a dialog still running may be ended; after a successful OK it has ended
            // already.
            if (stayedOpen) d.EndModal(2);
        }, Fields);
        // Queued second because the message box opens during the click in the first step. It is
        // left out where no message is due.
        if (!c.message.empty()) script.Answer(wxID_OK, ModalScript::Match::MessageBox());
        const int ended = dialog.RunModal();
        if (c.message.empty()) {
            EXPECT_EQ(ended, 1);
            // The dialog itself counts as one, so a second entry would be an unexpected message.
            EXPECT_EQ(script.seen().size(), 1u) << "no message";
        } else {
            EXPECT_TRUE(stayedOpen);
            ASSERT_EQ(script.seen().size(), 2u);
            EXPECT_EQ(script.seen()[1].message, c.message);
            EXPECT_EQ(focused, dialog.Field(c.focused));
        }
    }
}

}  // namespace
}  // namespace karvelon::gui
