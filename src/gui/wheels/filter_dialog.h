#pragma once
// The play filter dialog (dialog 25222, "User Play Filter Options"): the user ticks criteria,
// sets their limits and the play date, and OK deletes the failing plays of that date
// (core/wheels/play_filter.h). Run modally it answers 1 after filtering or 2 (Cancel, Escape,
// the close button) having changed nothing; a refused date keeps it open. The caller redraws
// the record list.
#include "core/database/game_state.h"
#include "core/ports/ports.h"
#include "core/wheels/play_filter.h"
#include "platform/template_dialog.h"

namespace karvelon::platform {
class Help;
}

namespace karvelon::gui {

class FilterDialog : public platform::TemplateDialog {
public:
    static constexpr int TemplateId = 25222;
    static constexpr int PlayDateId = 21051;
    static constexpr int HelpId = 998;
    static constexpr int HelpTopic = 1069;
    // The check box and spin of each criterion, in FilterCriterion order.
    static constexpr int CheckIds[FilterCriteria] = {21001, 21003, 21005, 21007, 21009,
                                                     21011, 21013, 21015, 21017, 21019};
    static constexpr int SpinIds[FilterCriteria] = {21002, 21004, 21006, 21008, 21010,
                                                    21012, 21016, 21014, 21018, 21020};

    // Filters the plays of state.CurrentGame; list is the game view's record list (its
    // selection is cleared after a deletion while the plays are shown). help may be null.
    FilterDialog(wxWindow* parent, GameState& state, const Ports& ports, RecordListPort* list,
                 platform::Help* help = nullptr);

    // The criteria and date as the controls hold them.
    PlayFilterSettings Settings() const;

private:
    void SetupWindow(wxInitDialogEvent& event);
    void CmOk();

    GameState& state_;
    Ports ports_;
    RecordListPort* list_;
    platform::Help* help_;
};

}  // namespace karvelon::gui
