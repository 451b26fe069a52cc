#include "gui/app/program_ports.h"

#include "platform/resource_store.h"

namespace karvelon::gui {

struct ProgramPorts::Parts {
    platform::ResourceStore resources;
};

ProgramPorts::ProgramPorts() : parts_(std::make_unique<Parts>()) {}
ProgramPorts::~ProgramPorts() = default;

Ports ProgramPorts::ports() const {
    Ports p;
    p.resources = &parts_->resources;
    return p;
}

GameViewFactory ProgramPorts::GameViewMaker() const { return {}; }

}  // namespace karvelon::gui
