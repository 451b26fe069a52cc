#pragma once
// Dialog 25222: the play filter (FilterDialog): ten criteria, each a check box with its spin, in
// four groups, and the play date to filter. Help opens topic 1069.
#include "platform/dialog_template.h"

namespace karvelon::resources {

inline const platform::DialogTemplate kDialog25222 = [] {
    using namespace platform;
    DialogTemplate t;
    t.id = 25222;
    t.caption = "User Play Filter Options";
    // The close button means Cancel.
    t.style = DialogCaption | DialogModalFrame | DialogSystemMenu;
    t.x = 20, t.y = 20, t.cx = 330, t.cy = 170;
    t.controls = {
        {-1, ControlKind::GroupBox, "Delete Odd Number Counts", 6, 4, 146, 48},
        {21001, ControlKind::CheckBox, "Below", 14, 19, 60, 10},
        {21002, ControlKind::Custom, "", 80, 17, 62, 13, 0, "MhSpin"},
        {21003, ControlKind::CheckBox, "Above", 14, 35, 60, 10},
        {21004, ControlKind::Custom, "", 80, 33, 62, 13, 0, "MhSpin"},
        {-1, ControlKind::GroupBox, "Delete Sum Values", 6, 56, 146, 48},
        {21005, ControlKind::CheckBox, "Below", 14, 71, 60, 10},
        {21006, ControlKind::Custom, "", 80, 69, 62, 13, 0, "MhSpin"},
        {21007, ControlKind::CheckBox, "Above", 14, 87, 60, 10},
        {21008, ControlKind::Custom, "", 80, 85, 62, 13, 0, "MhSpin"},
        {-1, ControlKind::GroupBox, "Delete Plays Previously Drawn", 158, 4, 166, 48},
        {21009, ControlKind::CheckBox, "Less Than", 166, 19, 54, 10},
        {21010, ControlKind::Custom, "", 222, 17, 62, 13, 0, "MhSpin"},
        {-1, ControlKind::Text, "Time(s)", 288, 19, 32, 8},
        {21011, ControlKind::CheckBox, "More Than", 166, 35, 54, 10},
        {21012, ControlKind::Custom, "", 222, 33, 62, 13, 0, "MhSpin"},
        {-1, ControlKind::Text, "Time(s)", 288, 35, 32, 8},
        {-1, ControlKind::GroupBox, "Delete Plays With Duplicate", 158, 56, 166, 80},
        {21013, ControlKind::CheckBox, "Ones Below", 166, 71, 60, 10},
        {21016, ControlKind::Custom, "", 232, 69, 62, 13, 0, "MhSpin"},
        {21015, ControlKind::CheckBox, "Ones Above", 166, 87, 60, 10},
        {21014, ControlKind::Custom, "", 232, 85, 62, 13, 0, "MhSpin"},
        {21017, ControlKind::CheckBox, "Tens Below", 166, 103, 60, 10},
        {21018, ControlKind::Custom, "", 232, 101, 62, 13, 0, "MhSpin"},
        {21019, ControlKind::CheckBox, "Tens Above", 166, 119, 60, 10},
        {21020, ControlKind::Custom, "", 232, 117, 62, 13, 0, "MhSpin"},
        {-1, ControlKind::Text, "Play Date To Filter:", 8, 110, 80, 8},
        {21051, ControlKind::Edit, "", 8, 121, 60, 12},
        {-1, ControlKind::Shade, "", 0, 142, 330, 2},
        {1, ControlKind::Button, "&Ok", 40, 149, 60, 16, ControlDefault},
        {2, ControlKind::Button, "&Cancel", 135, 149, 60, 16},
        {998, ControlKind::Button, "&Help", 230, 149, 60, 16},
    };
    return t;
}();

// The spins' design values; set-up replaces them from the game.
struct SpinProperties25222 {
    int id, value, minimum, maximum;
};
inline constexpr SpinProperties25222 kSpins25222[] = {
    {21002, 0, 0, 8},  {21004, 1, 1, 8},  {21006, 0, 0, 999}, {21008, 0, 0, 999}, {21010, 1, 1, 9999},
    {21012, 1, 0, 9999}, {21016, 1, 1, 8}, {21014, 0, 0, 8},   {21018, 1, 0, 8},   {21020, 1, 1, 8},
};

}  // namespace karvelon::resources
