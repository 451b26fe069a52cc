#include "gui/app/program_ports.h"

#include "gui/app/file_chooser_dialogs.h"
#include "platform/pumps.h"
#include "platform/resource_store.h"
#include "platform/sound_device.h"

namespace karvelon::gui {

struct ProgramPorts::Parts {
    platform::ResourceStore resources;
    platform::SdlSoundDevice sound;
    FileChooserDialogs files;
    SystemClock clock;
    platform::EventPump pump;
};

ProgramPorts::ProgramPorts() : parts_(std::make_unique<Parts>()) {}
ProgramPorts::~ProgramPorts() = default;

Ports ProgramPorts::ports() const {
    Ports p;
    p.resources = &parts_->resources;
    p.sound = &parts_->sound;
    p.files = &parts_->files;
    p.clock = &parts_->clock;
    p.pump = &parts_->pump;
    return p;
}

GameViewFactory ProgramPorts::GameViewMaker() const { return {}; }

}  // namespace karvelon::gui
