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
    t.x = 20, t.y = 20, t.cx = 290, t.cy = 152;
    t.controls = {
        {-1, ControlKind::Text, "Lottery Name:", 8, 10, 92, 8},
        {21001, ControlKind::Text, "", 100, 10, 182, 18, ControlNoPrefix},  // long names take two lines
        {-1, ControlKind::Text, "Number of Picks Per Play:", 8, 34, 92, 8},
        {21002, ControlKind::Text, "", 100, 34, 182, 8, ControlNoPrefix},
        {-1, ControlKind::Text, "First Number:", 8, 48, 92, 8},
        {21003, ControlKind::Text, "", 100, 48, 182, 8, ControlNoPrefix},
        {-1, ControlKind::Text, "Last Number:", 8, 62, 92, 8},
        {21004, ControlKind::Text, "", 100, 62, 182, 8, ControlNoPrefix},
        {-1, ControlKind::Text, "Bonus Numbers:", 8, 76, 92, 8},
        {21005, ControlKind::Text, "", 100, 76, 182, 8, ControlNoPrefix},
        {21006, ControlKind::Text, "", 8, 90, 274, 8, ControlNoPrefix},
        {-1, ControlKind::Text, "Days Played:", 8, 104, 92, 8},
        {21007, ControlKind::Text, "", 100, 104, 182, 8, ControlNoPrefix},
        {-1, ControlKind::Frame, "", 4, 4, 282, 114, ControlFrameGrey},
        {1, ControlKind::Button, "OK", 123, 126, 44, 20, ControlDefault},
    };
    return t;
}();

}  // namespace karvelon::resources
