#pragma once
// Dialog 25207: the record editor (EditRecord): the date and number fields, OK, Cancel and Help,
// and the month calendar whose play days can be clicked.
#include "platform/dialog_template.h"

namespace karvelon::resources {

inline const platform::DialogTemplate kDialog25207 = [] {
    using namespace platform;
    DialogTemplate t;
    t.id = 25207;
    t.caption = "Edit Numbers";
    t.style = DialogCaption | DialogModalFrame;
    t.x = 23, t.y = 31, t.cx = 258, t.cy = 131;
    t.controls = {
        {-1, ControlKind::Text, "&Date", 6, 6, 46, 8},
        {21001, ControlKind::Edit, "", 55, 4, 45, 12},
        {-1, ControlKind::Text, "&1st Pick", 6, 20, 46, 8},
        {21002, ControlKind::Edit, "", 55, 18, 16, 12},
        {-1, ControlKind::Text, "&2nd Pick", 6, 34, 46, 8},
        {21003, ControlKind::Edit, "", 55, 32, 16, 12},
        {-1, ControlKind::Text, "&3rd Pick", 6, 48, 46, 8},
        {21004, ControlKind::Edit, "", 55, 46, 16, 12},
        {-1, ControlKind::Text, "&4th Pick", 6, 62, 46, 8},
        {21005, ControlKind::Edit, "", 55, 60, 16, 12},
        {-1, ControlKind::Text, "&5th Pick", 6, 76, 46, 8},
        {21006, ControlKind::Edit, "", 55, 74, 16, 12},
        {-1, ControlKind::Text, "&6th Pick", 6, 90, 46, 8},
        {21007, ControlKind::Edit, "", 55, 88, 16, 12},
        {-1, ControlKind::Text, "Bonus &One", 6, 104, 46, 8},
        {21008, ControlKind::Edit, "", 55, 102, 16, 12},
        {-1, ControlKind::Text, "Bonus &Two", 6, 118, 46, 8},
        {21009, ControlKind::Edit, "", 55, 116, 16, 12},
        {1, ControlKind::Button, "OK", 215, 15, 37, 25, ControlDefault},
        {2, ControlKind::Button, "Cancel", 215, 51, 37, 25},
        {998, ControlKind::Button, "&Help", 215, 86, 37, 25},
        {-1, ControlKind::Frame, "", 112, 12, 90, 105},
        {21010, ControlKind::Custom, "<<", 116, 17, 11, 11, 0, "Label3D"},
        {21011, ControlKind::Custom, "", 128, 17, 59, 11, ControlDisabled | ControlNoTabStop, "Label3D"},
        {21012, ControlKind::Custom, ">>", 188, 17, 11, 11, 0, "Label3D"},
        {21013, ControlKind::Custom, "S", 116, 29, 11, 11, ControlDisabled | ControlNoTabStop, "Label3D"},
        {21014, ControlKind::Custom, "M", 128, 29, 11, 11, ControlDisabled | ControlNoTabStop, "Label3D"},
        {21015, ControlKind::Custom, "T", 140, 29, 11, 11, ControlDisabled | ControlNoTabStop, "Label3D"},
        {21016, ControlKind::Custom, "W", 152, 29, 11, 11, ControlDisabled | ControlNoTabStop, "Label3D"},
        {21017, ControlKind::Custom, "T", 164, 29, 11, 11, ControlDisabled | ControlNoTabStop, "Label3D"},
        {21018, ControlKind::Custom, "F", 176, 29, 11, 11, ControlDisabled | ControlNoTabStop, "Label3D"},
        {21019, ControlKind::Custom, "S", 188, 29, 11, 11, ControlDisabled | ControlNoTabStop, "Label3D"},
        // Day cells: six rows of seven, each row Sunday to Saturday.
        {21020, ControlKind::Custom, "", 116, 41, 11, 11, ControlNoTabStop, "Label3D"},
        {21021, ControlKind::Custom, "", 128, 41, 11, 11, ControlNoTabStop, "Label3D"},
        {21022, ControlKind::Custom, "", 140, 41, 11, 11, ControlNoTabStop, "Label3D"},
        {21023, ControlKind::Custom, "", 152, 41, 11, 11, ControlNoTabStop, "Label3D"},
        {21024, ControlKind::Custom, "", 164, 41, 11, 11, ControlNoTabStop, "Label3D"},
        {21025, ControlKind::Custom, "", 176, 41, 11, 11, ControlNoTabStop, "Label3D"},
        {21026, ControlKind::Custom, "", 188, 41, 11, 11, ControlNoTabStop, "Label3D"},
        {21027, ControlKind::Custom, "", 116, 53, 11, 11, ControlNoTabStop, "Label3D"},
        {21028, ControlKind::Custom, "", 128, 53, 11, 11, ControlNoTabStop, "Label3D"},
        {21029, ControlKind::Custom, "", 140, 53, 11, 11, ControlNoTabStop, "Label3D"},
        {21030, ControlKind::Custom, "", 152, 53, 11, 11, ControlNoTabStop, "Label3D"},
        {21031, ControlKind::Custom, "", 164, 53, 11, 11, ControlNoTabStop, "Label3D"},
        {21032, ControlKind::Custom, "", 176, 53, 11, 11, ControlNoTabStop, "Label3D"},
        {21033, ControlKind::Custom, "", 188, 53, 11, 11, ControlNoTabStop, "Label3D"},
        {21034, ControlKind::Custom, "", 116, 65, 11, 11, ControlNoTabStop, "Label3D"},
        {21035, ControlKind::Custom, "", 128, 65, 11, 11, ControlNoTabStop, "Label3D"},
        {21036, ControlKind::Custom, "", 140, 65, 11, 11, ControlNoTabStop, "Label3D"},
        {21037, ControlKind::Custom, "", 152, 65, 11, 11, ControlNoTabStop, "Label3D"},
        {21038, ControlKind::Custom, "", 164, 65, 11, 11, ControlNoTabStop, "Label3D"},
        {21039, ControlKind::Custom, "", 176, 65, 11, 11, ControlNoTabStop, "Label3D"},
        {21040, ControlKind::Custom, "", 188, 65, 11, 11, ControlNoTabStop, "Label3D"},
        {21041, ControlKind::Custom, "", 116, 77, 11, 11, ControlNoTabStop, "Label3D"},
        {21042, ControlKind::Custom, "", 128, 77, 11, 11, ControlNoTabStop, "Label3D"},
        {21043, ControlKind::Custom, "", 140, 77, 11, 11, ControlNoTabStop, "Label3D"},
        {21044, ControlKind::Custom, "", 152, 77, 11, 11, ControlNoTabStop, "Label3D"},
        {21045, ControlKind::Custom, "", 164, 77, 11, 11, ControlNoTabStop, "Label3D"},
        {21046, ControlKind::Custom, "", 176, 77, 11, 11, ControlNoTabStop, "Label3D"},
        {21047, ControlKind::Custom, "", 188, 77, 11, 11, ControlNoTabStop, "Label3D"},
        {21048, ControlKind::Custom, "", 116, 89, 11, 11, ControlNoTabStop, "Label3D"},
        {21049, ControlKind::Custom, "", 128, 89, 11, 11, ControlNoTabStop, "Label3D"},
        {21050, ControlKind::Custom, "", 140, 89, 11, 11, ControlNoTabStop, "Label3D"},
        {21051, ControlKind::Custom, "", 152, 89, 11, 11, ControlNoTabStop, "Label3D"},
        {21052, ControlKind::Custom, "", 164, 89, 11, 11, ControlNoTabStop, "Label3D"},
        {21053, ControlKind::Custom, "", 176, 89, 11, 11, ControlNoTabStop, "Label3D"},
        {21054, ControlKind::Custom, "", 188, 89, 11, 11, ControlNoTabStop, "Label3D"},
        {21055, ControlKind::Custom, "", 116, 101, 11, 11, ControlNoTabStop, "Label3D"},
        {21056, ControlKind::Custom, "", 128, 101, 11, 11, ControlNoTabStop, "Label3D"},
        {21057, ControlKind::Custom, "", 140, 101, 11, 11, ControlNoTabStop, "Label3D"},
        {21058, ControlKind::Custom, "", 152, 101, 11, 11, ControlNoTabStop, "Label3D"},
        {21059, ControlKind::Custom, "", 164, 101, 11, 11, ControlNoTabStop, "Label3D"},
        {21060, ControlKind::Custom, "", 176, 101, 11, 11, ControlNoTabStop, "Label3D"},
        {21061, ControlKind::Custom, "", 188, 101, 11, 11, ControlNoTabStop, "Label3D"},
    };
    return t;
}();

}  // namespace karvelon::resources
