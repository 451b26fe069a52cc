#pragma once
// Dialog 25210: the game definition dialog (NewGame), with the value, minimum and maximum of
// its four spins. Help opens topic 1127.
#include "platform/dialog_template.h"

namespace karvelon::resources {

inline const platform::DialogTemplate kDialog25210 = [] {
    using namespace platform;
    DialogTemplate t;
    t.id = 25210;
    t.caption = "New File Settings";
    // The close button means Cancel.
    t.style = DialogCaption | DialogModalFrame | DialogSystemMenu;
    t.x = 20, t.y = 20, t.cx = 232, t.cy = 176;
    t.controls = {
        {-1, ControlKind::Text, "&Lottery Name", 8, 8, 100, 8},
        {21001, ControlKind::Edit, "", 8, 18, 216, 13},
        {-1, ControlKind::Text, "F&irst Number", 8, 42, 52, 8},
        {21002, ControlKind::Custom, "", 60, 38, 52, 15, 0, "MhSpin"},
        {-1, ControlKind::Text, "L&ast Number", 8, 62, 52, 8},
        {21003, ControlKind::Custom, "", 60, 58, 52, 15, 0, "MhSpin"},
        {-1, ControlKind::Text, "&Digits", 120, 42, 52, 8},
        {21006, ControlKind::Custom, "", 172, 38, 52, 15, 0, "MhSpin"},
        {-1, ControlKind::Text, "&Bonus Digits", 120, 62, 52, 8},
        {21007, ControlKind::Custom, "", 172, 58, 52, 15, 0, "MhSpin"},
        {21004, ControlKind::RadioButton, "&Once Per Play", 8, 82, 100, 10, ControlGroup},
        {21005, ControlKind::RadioButton, "&Repeat For Each Pick", 120, 82, 104, 10},
        {21008, ControlKind::Custom, "Select Days Played", 8, 100, 216, 12, ControlDisabled, "Label3D"},
        {21009, ControlKind::Custom, "Mon", 8, 114, 30, 14, 0, "Label3D"},
        {21010, ControlKind::Custom, "Tues", 39, 114, 30, 14, 0, "Label3D"},
        {21011, ControlKind::Custom, "Wed", 70, 114, 30, 14, 0, "Label3D"},
        {21012, ControlKind::Custom, "Thurs", 101, 114, 30, 14, 0, "Label3D"},
        {21013, ControlKind::Custom, "Fri", 132, 114, 30, 14, 0, "Label3D"},
        {21014, ControlKind::Custom, "Sat", 163, 114, 30, 14, 0, "Label3D"},
        {21015, ControlKind::Custom, "Sun", 194, 114, 30, 14, 0, "Label3D"},
        {-1, ControlKind::Shade, "", 0, 138, 232, 2},
        {1, ControlKind::Button, "OK", 26, 148, 44, 20, ControlDefault},
        {2, ControlKind::Button, "Cancel", 94, 148, 44, 20},
        {998, ControlKind::Button, "&Help", 162, 148, 44, 20},
    };
    return t;
}();

// The spins' initial value and range.
struct SpinProperties25210 {
    int id, value, minimum, maximum;
};
inline constexpr SpinProperties25210 kSpins25210[] = {
    {21002, 0, 0, 99},  // first number
    {21003, 9, 0, 99},  // last number
    {21006, 3, 1, 6},   // picks per drawing
    {21007, 0, 0, 2},   // bonus numbers per drawing
};

}  // namespace karvelon::resources
