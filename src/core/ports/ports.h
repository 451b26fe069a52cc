#pragma once
// Every port core code may use, gathered so an operation can take them as one argument.
#include "core/ports/clock.h"
#include "core/ports/file_chooser.h"
#include "core/ports/game_dialogs.h"
#include "core/ports/game_view_port.h"
#include "core/ports/progress.h"
#include "core/ports/prompter.h"
#include "core/ports/pump.h"
#include "core/ports/record_editor.h"
#include "core/ports/record_list.h"
#include "core/ports/resources.h"
#include "core/ports/sound_device.h"
#include "core/ports/speech.h"

namespace karvelon {

// Non-owning; the application (or a test) owns the implementations. Members may be null
// where an operation does not need them.
struct Ports {
    Prompter* prompter = nullptr;
    Progress* progress = nullptr;
    Pump* pump = nullptr;
    Clock* clock = nullptr;
    Resources* resources = nullptr;
    SoundDevice* sound = nullptr;
    FileChooser* files = nullptr;
    RecordEditor* editor = nullptr;
    MenuPort* menu = nullptr;
    Speech* speech = nullptr;
    GameDialogs* games = nullptr;
    MainFramePort* frame = nullptr;
};

}  // namespace karvelon
