#pragma once
// The Number Wheel dialog's rules, apart from its windows: number texts and count captions, moving
// numbers between a column's candidate and pick lists, the candidates a column proposes from the
// analysis, the method and target radios, the two spins and the count texts.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/wheels/number_wheel.h"
#include "core/wheels/wheel_state.h"

namespace karvelon {

class Options;
class RankTable;

// True when text is not empty and holds the digits 0-9 only.
bool IsNumberText(std::string_view text);

// "<name>:\t<value>" with the value's digits grouped by three ("1,200,005"), "n/a" when negative.
std::string FormatCountCaption(std::string_view name, std::int64_t value);

// Add (source: candidates, target: pool) and Del (the other way) of one column. A number typed
// in entry (cleared in any case) within first..last goes to the end of target, unless target
// holds it already; if source holds it, it moves from there. Then the selected items of source
// (indices into source as it was), from the highest index down, move to the end of target, so
// several arrive in reverse order.
void MoveListNumbers(std::string& entry, std::vector<std::string>& source, const std::vector<int>& selected,
                     std::vector<std::string>& target, int first, int last);

// The numbers column c proposes: those whose Confidence Index (for the table's shown method set)
// lies within the position's lower and upper limits, highest first, equal values in ascending
// number order. A limit above 100 counts as 100 (no cell is higher); an empty list when the
// lower limit is above the upper, or the column is not used by the game.
std::vector<std::string> CandidateList(const RankTable& table, const Options& game, int column);

// The seven radios of the dialog.
enum WheelRadio : int {
    RadioCombineLists,
    RadioByPick,
    RadioCompletelyRandom,
    RadioGuaranty,
    RadioExhaustive,
    RadioRandomPlays,
    RadioCustomWheel,
    WheelRadios
};

enum class SpinFocus { None, RandomPlays, GuarantyMatches };

struct WheelRadioState {
    std::array<bool, WheelRadios> enabled{};
    std::array<bool, WheelRadios> checked{};
    bool guarantySpinEnabled = false;
    bool guarantySpinShown = false;
    SpinFocus focus = SpinFocus::None;  // where the last click puts the focus

    WheelMethod Method() const;
    WheelTarget Target() const;
};

// The radios as the dialog opens for the game. With k below 3 no match can be guaranteed:
// Guaranty Matches and its spin stay disabled and Random Plays is selected.
WheelRadioState SetupWheelRadios(const WheelGame& game);
// A click on a radio: it is checked (the others of its group cleared), then its rule applies.
void ClickWheelRadio(WheelRadioState& state, WheelRadio radio, const WheelGame& game);

// The guaranteed-matches spin: 2 to k - 1, starting at the larger of k - 2 and 2; not usable
// (its range would be empty) when k is below 3.
struct SpinRange {
    int minimum = 0;
    int maximum = 0;
    int value = 0;
    bool usable = false;
};
SpinRange GuarantySpinRange(const WheelGame& game);

// The random-plays spin's largest value.
constexpr int MaxRandomPlays = 9999;

// What UpdateCounts shows.
struct WheelCountTexts {
    std::string pool;
    std::string combinations;
    std::string selected;
    enum class RandomSpin { Unchanged, Hidden, Shown } randomSpin = RandomSpin::Unchanged;
    int randomMaximum = 0;  // while Shown
    int randomValue = 0;    // while Shown: the value, lowered to the maximum
};

// The counts for the settings (the pools are rebuilt). randomPlays is the spin's value now.
WheelCountTexts CountTexts(NumberWheel& wheel, const PickLists& lists, const WheelSettings& settings);

// The pool text before any count: k zeros for a repeat game, one for another.
std::string InitialPoolText(const WheelGame& game);

}  // namespace karvelon
