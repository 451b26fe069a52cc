#pragma once
// Running a stored wheel on the numbers pooled in the Number Wheel, and the summary that the
// description dialog shows before a wheel is run or deleted.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/ports/progress.h"
#include "core/ports/prompter.h"
#include "core/wheels/wheel_record.h"
#include "core/wheels/wheel_state.h"

namespace karvelon {

class NumberWheel;

inline constexpr char CustomWheelCaption[] = "Custom Wheel";
inline constexpr char CustomWheelsCaption[] = "Custom Wheels";
inline constexpr char DamagedWheelText[] = "This wheel definition is damaged and can not be run";

// The description dialog's text (Windows-1252, lines ending CR LF): the guarantee, the pool,
// the plays, then the stored description.
std::string WheelDescription(const WheelRecord& record);

// The eight pools in list form: column c's numbers in list order, then EmptyPoolEntry.
using ListPools = std::array<WheelPool, WheelColumns>;

enum class PlayAdded { Added, Duplicate, NoMemory };

// Adds one play of the given length (numbers by position: picks, then bonus numbers).
using AddPlayFunction = std::function<PlayAdded(const int* play, int length)>;

struct CustomWheelGame {
    int picks = 0;
    int bonus = 0;
    bool repeat = false;  // a number may repeat within a play
};

// Turns every ticket of record into one play through addPlay. Items in group g (1-8) take
// the numbers of pool g - 1 in order; items of group 0 take those of the general pool, the
// pools of every column the wheel does not refer to, one after another. The pools must hold
// exactly as many numbers as the wheel has items for them. A play already in the play list
// is skipped. Gives 1 when the wheel ran to its end, 2 when it stopped after a message
// (captioned CustomWheelCaption) on prompter; plays added before stay.
int ExecuteCustomWheel(const WheelRecord& record, const CustomWheelGame& game, const ListPools& pools,
                       const AddPlayFunction& addPlay, Prompter& prompter, Progress& progress);

// The same on the Number Wheel's game, its list-form pools and its play date, adding the plays
// through NumberWheel::AddPlay.
int ExecuteCustomWheel(const WheelRecord& record, NumberWheel& wheel, Prompter& prompter, Progress& progress);

}  // namespace karvelon
