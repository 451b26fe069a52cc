#include "gui/common/dialog_prompter.h"

#include <wx/app.h>
#include <wx/msgdlg.h>

#include "gui/common/core_text.h"
#include "gui/common/message_window.h"
#include "gui/common/save_game_dlg.h"

namespace karvelon::gui {

namespace {

long ButtonStyle(BoxButtons buttons) {
    switch (buttons) {
    case BoxButtons::Ok: return wxOK;
    case BoxButtons::OkCancel: return wxOK | wxCANCEL;
    case BoxButtons::YesNo: return wxYES_NO;
    case BoxButtons::YesNoCancel: return wxYES_NO | wxCANCEL;
    case BoxButtons::RetryCancel: return wxOK | wxCANCEL;  // OK relabelled Retry
    }
    return wxOK;
}

long IconStyle(BoxIcon icon) {
    switch (icon) {
    case BoxIcon::None: return wxICON_NONE;
    case BoxIcon::Information: return wxICON_INFORMATION;
    case BoxIcon::Warning: return wxICON_EXCLAMATION;
    case BoxIcon::Error: return wxICON_ERROR;
    case BoxIcon::Question: return wxICON_QUESTION;
    }
    return wxICON_NONE;
}

int ToAnswer(int wxId, BoxButtons buttons) {
    switch (wxId) {
    case wxID_OK: return buttons == BoxButtons::RetryCancel ? AnswerRetry : AnswerOk;
    case wxID_YES: return AnswerYes;
    case wxID_NO: return AnswerNo;
    default: break;
    }
    // Escape or the close button: the box's way out.
    if (buttons == BoxButtons::YesNo) return AnswerNo;
    if (buttons == BoxButtons::Ok) return AnswerOk;
    return AnswerCancel;
}

}  // namespace

int ShowMessageBox(wxWindow* parent, const std::string& caption, const std::string& text,
                   BoxButtons buttons, BoxIcon icon) {
    const wxString title = caption.empty() && wxTheApp ? wxTheApp->GetAppDisplayName() : CoreText(caption);
    wxMessageDialog box(parent, CoreText(text), title, ButtonStyle(buttons) | IconStyle(icon));
    if (buttons == BoxButtons::RetryCancel) box.SetOKCancelLabels("&Retry", "Cancel");
    return ToAnswer(box.ShowModal(), buttons);
}

void DialogPrompter::Message(const std::string& caption, const std::string& text) {
    MessageWindow window(text, owner_.Parent());
    if (!caption.empty()) window.SetTitle(CoreText(caption));
    window.RunModal();
}

int DialogPrompter::Question(const std::string& caption, const std::string& text) {
    SaveGameDlg question(&text, owner_.Parent());
    question.SetTitle(CoreText(caption));
    const int answer = question.RunModal();
    return answer == AnswerYes || answer == AnswerNo ? answer : AnswerCancel;
}

int DialogPrompter::MessageBox(const std::string& caption, const std::string& text, BoxButtons buttons,
                               BoxIcon icon) {
    return ShowMessageBox(owner_.Parent(), caption, text, buttons, icon);
}

}  // namespace karvelon::gui
