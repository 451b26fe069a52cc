#include "gui/app/program_ports.h"

#include "gui/app/file_chooser_dialogs.h"
#include "gui/common/dialog_prompter.h"
#include "gui/common/progress_window.h"
#include "platform/pumps.h"
#include "platform/resource_store.h"
#include "platform/sound_device.h"

namespace karvelon::gui {

struct ProgramPorts::Parts {
    explicit Parts(const DialogOwner& owner) : prompter(owner), progress(owner, &pump) {}
    platform::EventPump pump;
    DialogPrompter prompter;
    ProgressWindowPort progress;
    platform::ResourceStore resources;
    platform::SdlSoundDevice sound;
    FileChooserDialogs files;
    SystemClock clock;
};

ProgramPorts::ProgramPorts(const DialogOwner& owner) : parts_(std::make_unique<Parts>(owner)) {}
ProgramPorts::~ProgramPorts() = default;

Ports ProgramPorts::ports() const {
    Ports p;
    p.prompter = &parts_->prompter;
    p.progress = &parts_->progress;
    p.resources = &parts_->resources;
    p.sound = &parts_->sound;
    p.files = &parts_->files;
    p.clock = &parts_->clock;
    p.pump = &parts_->pump;
    return p;
}

GameViewFactory ProgramPorts::GameViewMaker() const { return {}; }

}  // namespace karvelon::gui
