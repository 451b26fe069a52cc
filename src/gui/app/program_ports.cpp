#include "gui/app/program_ports.h"

#include <wx/app.h>
#include <wx/evtloop.h>

#include "gui/view/edit_record.h"
#include "gui/app/bitmap_frame.h"
#include "gui/app/file_chooser_dialogs.h"
#include "gui/app/karvelon_app.h"
#include "gui/common/system_clock.h"
#include "gui/game/game_dialog_windows.h"
#include "gui/view/karvelon_data_view.h"
#include "gui/common/dialog_prompter.h"
#include "gui/common/progress_window.h"
#include "core/media/spoken_numbers.h"
#include "platform/pumps.h"
#include "platform/resource_store.h"
#include "platform/sdl_sound_device.h"

namespace karvelon::gui {

namespace {

// Idle time of the program's own loop, not a pump inside an operation nor the way out.
void PrepareNextGameView(wxIdleEvent& event) {
    event.Skip();
    auto* app = dynamic_cast<KarvelonApp*>(wxApp::GetInstance());
    const wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    if (!app || !app->Started() || !app->Frame() || app->Frame()->IsBeingDeleted() || !loop || platform::InsideYield() ||
        platform::IsQuitting())
        return;
    wxWindow* over = PrepareGameView(app->Frame()->Client(), app->State(), app->ports());
    // The next operation runs over the shown game, or over the next view when it opens one.
    if (GameViewPort* shown = app->State().CurrentView) {
        auto* view = dynamic_cast<GameViewCommands*>(shown);
        over = view ? view->Window() : nullptr;
    }
    if (auto* progress = dynamic_cast<ProgressWindowPort*>(app->ports().progress)) progress->PrepareAhead(over);
}

}  // namespace

struct ProgramPorts::Parts {
    Parts(const DialogOwner& owner, const GameState& state, platform::Help* help)
        : prompter(owner), progress(owner, &pump), editor(state, owner, clock, help), games(help, nullptr, &pump) {
        games.SetSpeech(&speech);
    }
    platform::EventPump pump;
    SystemClock clock;
    DialogPrompter prompter;
    ProgressWindowPort progress;
    platform::ResourceStore resources;
    platform::SdlSoundDevice sound;
    // The match report and the viewer's odds, in the word sounds; the UI-only pump while it waits.
    WaveSpeech speech{&resources, &sound, &pump};
    FileChooserDialogs files;
    DialogRecordEditor editor;
    GameDialogWindows games;
};

ProgramPorts::ProgramPorts(const DialogOwner& owner, const GameState& state, platform::Help* help)
    : parts_(std::make_unique<Parts>(owner, state, help)) {}
ProgramPorts::~ProgramPorts() {
    if (wxTheApp) wxTheApp->Unbind(wxEVT_IDLE, &PrepareNextGameView);
}

Ports ProgramPorts::ports() const {
    Ports p;
    p.prompter = &parts_->prompter;
    p.progress = &parts_->progress;
    p.resources = &parts_->resources;
    p.sound = &parts_->sound;
    p.speech = &parts_->speech;
    p.files = &parts_->files;
    p.clock = &parts_->clock;
    p.pump = &parts_->pump;
    p.editor = &parts_->editor;
    p.games = &parts_->games;
    return p;
}

GameViewFactory ProgramPorts::GameViewMaker() const {
    if (wxTheApp) {
        wxTheApp->Unbind(wxEVT_IDLE, &PrepareNextGameView);
        wxTheApp->Bind(wxEVT_IDLE, &PrepareNextGameView);
    }
    return &CreateGameView;
}

}  // namespace karvelon::gui
