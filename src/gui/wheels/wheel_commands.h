#pragma once
// The Wheels menu's commands and the Custom Wheel run, each opening the wheel file for itself
// and closing it when done. Their dialogs and messages come up over parent.
#include <string>

#include <wx/cmndata.h>

#include "core/wheels/custom_wheel_run.h"
#include "core/wheels/wheel_record.h"

class wxWindow;

namespace karvelon {
class Progress;
class Prompter;
}  // namespace karvelon
namespace karvelon::platform {
class Help;
}

namespace karvelon::gui {

struct WheelCommandPorts {
    wxWindow* parent = nullptr;
    Prompter* prompter = nullptr;
    platform::Help* help = nullptr;              // may be null
    wxPrintDialogData* printSettings = nullptr;  // the printer choice kept between printouts
    std::string path = WheelFileName;
};

// Wheels/New: creates the wheel file when there is none, then the editor on a new wheel.
void WheelsNew(const WheelCommandPorts& ports);
// Wheels/Edit and Wheels/View: the list of every wheel, then the editor on the chosen one.
void WheelsEdit(const WheelCommandPorts& ports, bool editable);
// Wheels/Delete: the list, the chosen wheel's description to confirm, then its removal.
void WheelsDelete(const WheelCommandPorts& ports);

// The Number Wheel's Custom Wheel generation: the runnable wheels of game's picks and bonus
// numbers, the chosen one's description, then its run on pools through addPlay. True when the
// wheel ran to its end.
bool RunCustomWheelFromFile(const WheelCommandPorts& ports, Progress& progress, const CustomWheelGame& game,
                            const ListPools& pools, const AddPlayFunction& addPlay);

}  // namespace karvelon::gui
