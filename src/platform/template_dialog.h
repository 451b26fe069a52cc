#pragma once
// Dialogs built from their template tables (dialog_template.h).
//
// A TemplateDialog creates every control of its template with the template's numeric id, at
// the pixel rectangle its dialog units give for the template's own font, and sizes and centres
// itself on its parent (on the screen without one). Code attaches to controls by id:
// Control<wxTextCtrl>(21001). Every push button, Escape, Enter and the close button arrive as
// a command (a wxEVT_BUTTON with the id: Escape and the close button 2, Enter the default
// button's id or 1). A command nobody handles ends the dialog with its id: RunModal() returns
// it (the buttons OK, Cancel, Yes and No carry the ids AnswerOk 1, AnswerCancel 2, AnswerYes 6
// and AnswerNo 7 of core/ports/prompter.h; any other button its own, for example 21010). To
// handle a command, Bind(wxEVT_BUTTON, handler, id) in the derived dialog; call EndDialog(id)
// to end.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/dialog.h>
#include <wx/font.h>
#include <wx/panel.h>

#include "platform/dialog_template.h"
#include "platform/kept_look.h"

namespace karvelon::platform {

// Dialog base units of a font: the average width of "A".."Z" and "a".."z" (rounded as the
// layouts were made: (width of the 52 letters / 26 + 1) / 2) and the font's height.
// x dialog units are x * baseX / 4 pixels, y units y * baseY / 8 (rounded to nearest).
struct DialogUnits {
    int baseX = 0;
    int baseY = 0;

    static DialogUnits ForFont(const wxFont& font);
    int ToPixelsX(int units) const;
    int ToPixelsY(int units) const;
    wxRect ToPixels(int x, int y, int cx, int cy) const;
};

// The font a template asks for (through fonts.h).
wxFont TemplateFont(const DialogTemplate& dialog);

// A static text's lines broken at spaces to fit `width` as `widthOf` measures them: a line ends
// before the word that would take it past the width (the space there is dropped), and a word
// wider than the whole width has a line of its own.
wxString WrapWords(const wxString& text, int width, const std::function<int(const wxString&)>& widthOf);

// Builds a control of a registered kind: create it as a child of parent with item.id at rect.
using ControlFactory =
    std::function<wxWindow*(wxWindow* parent, const ControlTemplate& item, const wxRect& rect)>;

// Registers (or replaces) the builder of ControlKind::Custom items named className, and of
// ControlKind::Picture under the name "Picture". An item whose kind is not registered gets a
// blank placeholder window with its id, so the dialog still opens.
void RegisterControlKind(const std::string& className, ControlFactory factory);
bool ControlKindRegistered(const std::string& className);

struct TextDefaults;

// The controls of a template made on a host window, and the decorations (frames, shades) the
// host paints. Shared by TemplateDialog and TemplatePanel.
class TemplateContent {
public:
    TemplateContent(wxWindow* host, const DialogTemplate& dialog);

    const DialogUnits& Units() const { return units_; }
    wxSize ClientSize() const { return clientSize_; }
    // Pixel rectangle of an item of this template.
    wxRect PixelRect(const ControlTemplate& item) const;
    // Items built as placeholders because their kind was not registered.
    const std::vector<int>& Placeholders() const { return placeholders_; }
    // The first default push button, or null.
    wxWindow* DefaultButton() const { return defaultButton_; }
    // Draws the frames and shades; call from the host's paint handler.
    void PaintDecorations(wxDC& dc) const;

private:
    void Build(const ControlTemplate& item, bool& firstRadioOfGroup);

    wxWindow* host_;
    wxFont font_;
    DialogUnits units_;
    wxSize clientSize_;
    std::vector<ControlTemplate> decorations_;
    std::vector<int> placeholders_;
    wxWindow* defaultButton_ = nullptr;
    std::shared_ptr<TextDefaults> textDefaults_;  // shared by the static texts made here
};

class TemplateDialog : public WithKeptLook<wxDialog> {
public:
    // Builds the dialog and its controls; it is not shown yet. The window id is the template id.
    TemplateDialog(wxWindow* parent, const DialogTemplate& dialog);

    // Runs modally; returns the id that ended the dialog.
    int RunModal();
    // Shows the dialog modeless (centred again on its parent); it stays until destroyed.
    // Ending a modeless dialog (EndDialog, an unhandled command) hides it and keeps the id.
    void ShowModeless();
    // Ends the dialog with id: modal runs return it; a modeless one is hidden.
    void EndDialog(int id);
    // The id the dialog ended with last (0 before).
    int EndedWith() const { return GetReturnCode(); }

    // Sends a command as a push button of that id does (handlers first; unhandled ends).
    void SendCommand(int id);

    // The control with the id, as T (null when there is none or it is no T).
    template <class T = wxWindow>
    T* Control(int id) const {
        return dynamic_cast<T*>(FindWindow(id));
    }

    int TemplateId() const { return GetId(); }
    const TemplateContent& Content() const { return content_; }
    // Centres the dialog on its parent's window rectangle (the screen without a parent),
    // halves truncated toward zero.
    void CentreOnOwner();

private:
    void OnAnyButton(wxCommandEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnPaint(wxPaintEvent& event);

    bool hasSystemMenu_;
    TemplateContent content_;

    wxDECLARE_EVENT_TABLE();
};

namespace detail {
// A panel that exists before the members of the class built on it, shown or hidden.
class CreatedPanel : public wxPanel {
protected:
    CreatedPanel(wxWindow* parent, wxWindowID id, long style, bool hidden);
};
}  // namespace detail

// A child template (DialogChild): the same controls on a panel inside its parent, placed at
// the template's position. Unhandled button commands go on to the parent.
class TemplatePanel : public detail::CreatedPanel {
public:
    enum class Start { Shown, Hidden };

    // Hidden: the controls are built on a panel that is not on screen, so none is mapped and
    // laid out one by one; the owner shows the whole panel once it is set up.
    TemplatePanel(wxWindow* parent, const DialogTemplate& dialog, Start start = Start::Shown);

    template <class T = wxWindow>
    T* Control(int id) const {
        return dynamic_cast<T*>(FindWindow(id));
    }
    int TemplateId() const { return GetId(); }
    const TemplateContent& Content() const { return content_; }

private:
    void OnPaint(wxPaintEvent& event);
    TemplateContent content_;
};

}  // namespace karvelon::platform
