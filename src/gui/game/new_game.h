#pragma once
// The game definition dialog (dialog 25210, "New File Settings"). The new form starts from the
// defaults of a new game and lets every field be set; the edit form starts from a copy of a
// game's definition and lets only the name and the play days change (the numbers, counts and
// repeat rule are shown disabled, so the game's analysis table keeps fitting it). Run modally
// it answers 1 (OK: Definition() holds the result) or 2 (Cancel, Escape or the close button).
// OK stays in the dialog with a message while a check fails (core/database/game_definition.h).
// The upper and lower limits pass through unchanged.
#include "core/database/records.h"
#include "platform/template_dialog.h"

namespace karvelon::platform {
class Help;
}

namespace karvelon::gui {

class Label3D;

class NewGame : public platform::TemplateDialog {
public:
    static constexpr int TemplateId = 25210;
    static constexpr int NameId = 21001;
    static constexpr int FirstNumberId = 21002;
    static constexpr int LastNumberId = 21003;
    static constexpr int OnceId = 21004;
    static constexpr int RepeatId = 21005;
    static constexpr int PicksId = 21006;
    static constexpr int BonusPicksId = 21007;
    static constexpr int DaysHeadingId = 21008;
    static constexpr int FirstDayId = 21009;  // Monday; Sunday is 21015
    static constexpr int HelpId = 998;
    static constexpr int HelpTopic = 1127;

    // New form. help (may be null) opens the topic for the Help button.
    explicit NewGame(wxWindow* parent, platform::Help* help = nullptr);
    // Edit form on a copy of definition.
    NewGame(const Options& definition, wxWindow* parent, platform::Help* help = nullptr);

    bool Editing() const { return editing_; }
    // The definition as edited; after OK the game's new definition.
    const Options& Definition() const { return definition_; }
    // Day button d (0 Monday .. 6 Sunday).
    Label3D* DayButton(int day) const;

private:
    NewGame(const Options& definition, bool editing, wxWindow* parent, platform::Help* help);
    void SetupWindow(wxInitDialogEvent& event);
    void SetSpin(int id, int value);
    int SpinValue(int id) const;
    void DayClicked(wxCommandEvent& event);
    void RepeatClicked(wxCommandEvent& event);
    void OnceClicked(wxCommandEvent& event);
    void CmOk(wxCommandEvent& event);
    void CmCancel(wxCommandEvent& event);
    void CmHelp(wxCommandEvent& event);

    Options definition_;
    bool editing_;
    platform::Help* help_;
};

}  // namespace karvelon::gui
