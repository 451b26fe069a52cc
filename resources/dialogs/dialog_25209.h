#pragma once
// Dialog 25209: the game viewer (GameOptions): the current game's definition, read-only, with
// the odds of one play.
#include "platform/dialog_template.h"

namespace karvelon::resources {

inline const platform::DialogTemplate kDialog25209 = [] {
    using namespace platform;
    DialogTemplate t;
    t.id = 25209;
    t.caption = "Karvelon Game Defintion";
    // The close button means Cancel.
    t.style = DialogCaption | DialogModalFrame | DialogSystemMenu;
    t.x = 20, t.y = 20, t.cx = 260, t.cy = 142;
    t.controls = {
        {-1, ControlKind::Text, "Lottery Name:", 8, 10, 92, 8},
        {21001, ControlKind::Text, "", 102, 10, 150, 8, ControlNoPrefix},
        {-1, ControlKind::Text, "Number of Picks Per Play:", 8, 24, 92, 8},
        {21002, ControlKind::Text, "", 102, 24, 150, 8, ControlNoPrefix},
        {-1, ControlKind::Text, "First Number:", 8, 38, 92, 8},
        {21003, ControlKind::Text, "", 102, 38, 150, 8, ControlNoPrefix},
        {-1, ControlKind::Text, "Last Number:", 8, 52, 92, 8},
        {21004, ControlKind::Text, "", 102, 52, 150, 8, ControlNoPrefix},
        {-1, ControlKind::Text, "Bonus Numbers:", 8, 66, 92, 8},
        {21005, ControlKind::Text, "", 102, 66, 150, 8, ControlNoPrefix},
        {21006, ControlKind::Text, "", 8, 80, 244, 8, ControlNoPrefix},
        {-1, ControlKind::Text, "Days Played:", 8, 94, 92, 8},
        {21007, ControlKind::Text, "", 102, 94, 150, 8, ControlNoPrefix},
        {-1, ControlKind::Frame, "", 4, 4, 252, 104, ControlFrameGrey},
        {1, ControlKind::Button, "OK", 108, 116, 44, 20, ControlDefault},
    };
    return t;
}();

}  // namespace karvelon::resources
