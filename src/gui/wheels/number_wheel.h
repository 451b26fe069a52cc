#pragma once
// The Number Wheel dialog (dialog 25217, "Wheel Numbers"): the user pools numbers per column
// from the analysis' candidates, chooses a method and a target, sees the counts and generates
// plays for a play date into the current game's plays. It holds the wheel's engine
// (core/wheels/number_wheel.h) for its life; run it modally over the game view. It stays open
// for further generations until Close (or Escape, or the close button), which answers 1.
#include <vector>

#include "core/wheels/number_wheel.h"
#include "core/wheels/number_wheel_rules.h"
#include "platform/template_dialog.h"

namespace karvelon::platform {
class Help;
}

namespace karvelon::gui {

class NumberWheel : public platform::TemplateDialog {
public:
    static constexpr int TemplateId = 25217;
    static constexpr int FirstHeadingId = 21001;    // Pick 1 .. Bonus 2: 21001-21008
    static constexpr int FirstEntryId = 21011;      // 21011-21018
    static constexpr int FirstCandidatesId = 21019;  // 21019-21026
    static constexpr int FirstPoolId = 21027;       // 21027-21034
    static constexpr int FirstAddId = 21035;        // 21035-21042
    static constexpr int FirstDelId = 21043;        // 21043-21050
    static constexpr int PlayDateId = 21051;
    static constexpr int CombineListsId = 21052;
    static constexpr int ByPickId = 21053;
    static constexpr int CompletelyRandomId = 21054;
    static constexpr int GuarantyId = 21055;
    static constexpr int CloseId = 21056;
    static constexpr int GenerateId = 21057;
    static constexpr int ExhaustiveId = 21058;
    static constexpr int RandomPlaysId = 21059;
    static constexpr int GuarantySpinId = 21060;
    static constexpr int RandomSpinId = 21061;
    static constexpr int CombinationsTextId = 21062;
    static constexpr int SelectedTextId = 21063;
    static constexpr int CustomWheelId = 21066;
    static constexpr int PoolTextId = 21067;
    static constexpr int HelpId = 998;
    static constexpr int HelpTopic = 1133;

    // A wheel over state.CurrentGame (which must have its analysis table). list is the game
    // view's record list; the plays go to it while they are shown. help may be null.
    NumberWheel(wxWindow* parent, GameState& state, const Ports& ports, RecordListPort* list,
                RandomGenerator& random, platform::Help* help = nullptr);

    karvelon::NumberWheel& Engine() { return engine_; }
    // The pick lists' texts and the settings as the controls hold them.
    PickLists Lists() const;
    WheelSettings Settings() const;

    // The Custom Wheel target's run, called by Generate with the pools in list form and the
    // play date in Engine().State: the wheel file's runnable wheels of the game's picks and
    // bonus numbers, the chosen one's description, then its plays. Returns true when the wheel
    // ran to its end.
    bool RunCustomWheel();

private:
    void SetupWindow(wxInitDialogEvent& event);
    void MoveNumbers(int column, bool add);
    void RadioClicked(WheelRadio radio);
    void ShowRadios();
    void UpdateCounts();
    void EvGenerateClick();
    void CmHelp();
    std::vector<std::string> Items(int id) const;
    void SetItems(int id, const std::vector<std::string>& items);

    GameState& state_;
    Ports ports_;
    platform::Help* help_;
    karvelon::NumberWheel engine_;
    WheelGame game_;
    WheelRadioState radios_;
};

}  // namespace karvelon::gui
