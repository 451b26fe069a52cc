#pragma once
// Dialog 25217: the Number Wheel (NumberWheel). Eight columns (Pick 1-6, Bonus 1-2), each with
// a heading, an entry field, the candidate list, Add and Del, and the pick list; on the right
// the play date, the generation method and target radios with their two spins, the count
// texts, Close, Generate and Help. Help opens topic 1133.
#include "platform/dialog_template.h"

namespace karvelon::resources {

inline const platform::DialogTemplate kDialog25217 = [] {
    using namespace platform;
    DialogTemplate t;
    t.id = 25217;
    t.caption = "Wheel Numbers";
    // The close button means Close.
    t.style = DialogCaption | DialogModalFrame | DialogSystemMenu;
    t.x = 10, t.y = 10, t.cx = 484, t.cy = 232;
    const char* headings[] = {"Pick 1", "Pick 2", "Pick 3", "Pick 4", "Pick 5", "Pick 6", "Bonus 1", "Bonus 2"};
    for (int c = 0; c < 8; ++c) {
        const int x = 6 + c * 40;
        t.controls.push_back({21001 + c, ControlKind::Custom, headings[c], x, 6, 36, 12, 0, "Label3D"});
        t.controls.push_back({21011 + c, ControlKind::Edit, "", x, 21, 36, 12});
        t.controls.push_back({21019 + c, ControlKind::ListBox, "", x, 36, 36, 62, ControlMultipleSelection});
        t.controls.push_back({21035 + c, ControlKind::Button, "Add->", x, 101, 36, 13});
        t.controls.push_back({21043 + c, ControlKind::Button, "<-Del", x, 116, 36, 13});
        t.controls.push_back({21027 + c, ControlKind::ListBox, "", x, 132, 36, 62, ControlMultipleSelection});
    }
    for (int x : {84, 164, 244, 325})
        t.controls.push_back({-1, ControlKind::Shade, "", x, 4, 2, 192, ControlVertical});

    t.controls.insert(t.controls.end(), {
        {21009, ControlKind::Custom, "Play Date", 332, 6, 146, 12, 0, "Label3D"},
        {21051, ControlKind::Edit, "", 332, 21, 56, 12},
        {21010, ControlKind::Custom, "Generation Method", 332, 38, 146, 12, 0, "Label3D"},
        {21052, ControlKind::ManualRadioButton, "&Combine Pick Lists", 336, 53, 108, 10},
        {21053, ControlKind::ManualRadioButton, "Combine &By Pick", 336, 64, 108, 10},
        {21054, ControlKind::ManualRadioButton, "Completely &Random", 336, 75, 108, 10},
        {21064, ControlKind::Custom, "Target Combinations", 332, 91, 146, 12, 0, "Label3D"},
        {21055, ControlKind::ManualRadioButton, "&Guaranty Matches:", 336, 107, 75, 10},
        {21060, ControlKind::Custom, "", 412, 105, 62, 13, 0, "MhSpin"},
        {21058, ControlKind::ManualRadioButton, "&Exhaustive", 336, 122, 72, 10},
        {21059, ControlKind::ManualRadioButton, "Random &Plays:", 336, 137, 75, 10},
        {21061, ControlKind::Custom, "", 412, 135, 62, 13, 0, "MhSpin"},
        {21066, ControlKind::ManualRadioButton, "Custom Wheel", 336, 152, 108, 10},
        {21065, ControlKind::Custom, "Combination Detail", 6, 200, 316, 12, 0, "Label3D"},
        {21067, ControlKind::Text, "", 8, 216, 92, 9},
        {21062, ControlKind::Text, "", 104, 216, 108, 9},
        {21063, ControlKind::Text, "", 216, 216, 108, 9},
        {-1, ControlKind::Shade, "", 328, 196, 156, 2},
        {21056, ControlKind::Button, "&Close", 332, 172, 70, 18},
        {21057, ControlKind::Button, "&Generate", 408, 172, 70, 18},
        {998, ControlKind::Button, "&Help", 370, 206, 70, 18},
    });
    return t;
}();

// The spins' initial value and range.
struct SpinProperties25217 {
    int id, value, minimum, maximum;
};
inline constexpr SpinProperties25217 kSpins25217[] = {
    {21061, 1, 1, 9999},  // random plays
    {21060, 2, 2, 2},     // guaranteed matches: set up from the game
};

}  // namespace karvelon::resources
