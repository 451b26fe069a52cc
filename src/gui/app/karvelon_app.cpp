#include "gui/app/karvelon_app.h"

#include <exception>
#include <new>
#include <string>

#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/printdlg.h>

#include "core/app/command_ids.h"
#include "core/app/command_table.h"
#include "core/app/shut_down.h"
#include "core/codec/windows_1252.h"
#include "core/storage/database_file.h"
#include "core/storage/game_io.h"
#include "core/storage/game_state.h"
#include "core/storage/records.h"
#include "dialogs/dialog_25201_karvelon_about_dlg.h"
#include "gui/app/about_box.h"
#include "gui/app/logo_client.h"
#include "gui/app/program_ports.h"
#include "platform/disk_sync.h"
#include "platform/fonts.h"
#include "platform/help.h"
#include "platform/print_job.h"
#include "platform/pumps.h"
#include "platform/template_dialog.h"

namespace karvelon::gui {

namespace c = commands;

namespace {

constexpr const char* kOutOfMemoryText =
    "There is not enough free system memory or resources to complete this operation.";

wxImage LoadImage(const Resources& resources, int type, int id, wxBitmapType format) {
    const auto bytes = resources.Load(type, id);
    wxImage image;
    if (!bytes || bytes->empty()) return image;
    wxMemoryInputStream stream(bytes->data(), bytes->size());
    image.LoadFile(stream, format);
    return image;
}

// The help-mode cursor with its own hot spot; invalid when the resource is missing.
wxCursor LoadHelpCursor(const Resources& resources, int id) {
    const wxImage image = LoadImage(resources, ResourceCursor, id, wxBITMAP_TYPE_CUR);
    return image.IsOk() ? wxCursor(image) : wxCursor();
}

wxIcon LoadIcon(const Resources& resources, int id) {
    const wxImage image = LoadImage(resources, ResourceIcon, id, wxBITMAP_TYPE_PNG);
    wxIcon icon;
    if (image.IsOk()) icon.CopyFromBitmap(wxBitmap(image));
    return icon;
}

// Captions and game names are stored as Windows-1252 bytes.
wxString FromStored(const std::string& text) { return wxString::FromUTF8(Windows1252ToUtf8(text, LineEnds::Single)); }

}  // namespace

KarvelonApp::KarvelonApp() {
    // Where the desktop asks before it ends the session, the answer is the close test.
    Bind(wxEVT_QUERY_END_SESSION, [this](wxCloseEvent& event) {
        if (event.CanVeto() && (platform::InsideYield() || !CanClose())) event.Veto();
    });
    Bind(wxEVT_IDLE, &KarvelonApp::CloseWhenIdle, this);

    RegisterFileCommands(handlers_);
    RegisterEditCommands(handlers_);
    RegisterGameCommands(handlers_);
    RegisterOptionsCommands(handlers_);
    RegisterTablesCommands(handlers_);
    RegisterViewCommands(handlers_);
    RegisterWheelsCommands(handlers_);
    RegisterHelpCommands(handlers_);
}

KarvelonApp::~KarvelonApp() = default;

// No selection or page range choices, one page, one copy.
wxPrintDialogData& KarvelonApp::PrintData() {
    if (!printData_) printData_ = std::make_unique<wxPrintDialogData>(platform::OnePagePrintSettings());
    return *printData_;
}

// ---- The program's own start and end --------------------------------------------------------

bool KarvelonApp::OnInit() {
    // The toolkit's start has changed the environment and the locale, as it does: the font
    // system may read them now. The start-up screen's font is loaded beside the theme.
    platform::StartFontSystem(platform::TemplateFont(resources::kDialog25201));
    wxInitAllImageHandlers();
    platform::InstallDiskSync();
    state_ = std::make_unique<GameState>();
    help_ = std::make_unique<platform::Help>();
    programPorts_ = std::make_unique<ProgramPorts>(dialogOwner_, *state_, help_.get());
    StartUp(programPorts_->ports(), programPorts_->GameViewMaker());
    openAtStartUp_ = true;
    return true;
}

int KarvelonApp::OnRun() {
    // File/Open before the first event is dispatched; cancelling leaves the program without a game.
    if (openAtStartUp_) {
        openAtStartUp_ = false;
        OpenAtStartUp();
    }
    return wxApp::OnRun();
}

int KarvelonApp::OnExit() {
    if (Started()) ShutDown();
    programPorts_.reset();
    return wxApp::OnExit();
}

// An exception that escaped an event handler outside the command handlers (a button of the game
// view, say). It is dealt with once that handler's window is done with the event, since the
// game view may be closed.
bool KarvelonApp::OnExceptionInMainLoop() {
    // Before start-up there is nobody to tell: the toolkit's own treatment.
    if (!Started() || !ports_.prompter) return wxApp::OnExceptionInMainLoop();
    bool outOfMemory = false;
    std::string what = "unknown error";
    try {
        throw;
    } catch (const std::bad_alloc&) {
        outOfMemory = true;
    } catch (const std::exception& error) {
        what = error.what();
    } catch (...) {
    }
    CallAfter([this, outOfMemory, what] { HandleEscapedException(outOfMemory, what); });
    return true;
}

void KarvelonApp::StartUp(const Ports& ports, GameViewFactory makeView) {
    if (!state_) state_ = std::make_unique<GameState>();
    ports_ = ports;
    ports_.frame = this;
    makeView_ = std::move(makeView);
    helpMode_ = ContextHelpMode();
    platform::SetQuitting(false);
    if (!help_) help_ = std::make_unique<platform::Help>();

    if (ports_.clock != nullptr) {
        wheelRandom_ = RandomGenerator(ports_.clock);
        SeedWheelRandom(wheelRandom_, *ports_.clock);
    }

    {
        // The About box serves as the start-up screen while the frame is built.
        StartUpScreen startUpScreen(ports_);
        frame_ = new BitmapFrame(*this, NoGameTitle, BitmapFrame::LogoResourceId, *ports_.resources);
        frame_->SetIcon(LoadIcon(*ports_.resources, IconId));
        frame_->Bind(wxEVT_DESTROY, [this](wxWindowDestroyEvent& event) {
            if (event.GetEventObject() == frame_) {
                frame_ = nullptr;
                ports_.menu = nullptr;
                dialogOwner_.SetFallback(nullptr);
            }
            event.Skip();
        });
        ports_.menu = frame_;
        dialogOwner_.SetFallback(frame_);
        SetTopWindow(frame_);
    }

    // No show state on this platform: the frame always starts maximised.
    frame_->Maximize();
    frame_->Show();
    frame_->LogoArea()->SetFocus();

    // The help book is read once the windows are up rather than before them, and still before
    // anyone is likely to ask for help.
    CallAfter([this] {
        if (help_) (void)help_->Load();
    });
}

void KarvelonApp::OpenAtStartUp() {
    RunHandler(c::FileOpen, [this] { CmFileOpen(); });
}

void KarvelonApp::ShutDown() {
    if (frame_) {
        OnFrameClosing();
        frame_->Destroy();
        frame_ = nullptr;
    }
    ports_.menu = nullptr;
    LeaveHelpMode();
    if (help_) help_->Close();
    // The main loop has ended: one round of window housekeeping takes the frame off the screen
    // before the exit sound holds the program.
    if (wxEventLoopBase* loop = wxEventLoopBase::GetActive()) {
        loop->YieldFor(wxEVT_CATEGORY_UI);
    } else {
        wxEventLoop housekeeping;
        wxEventLoopActivator active(&housekeeping);
        housekeeping.YieldFor(wxEVT_CATEGORY_UI);
    }
    ShutDownProgram(*state_, ports_);
    state_.reset();
    ports_ = Ports();
    makeView_ = {};
}

// ---- Routing, enabling, help ----------------------------------------------------------------

GameViewCommands* KarvelonApp::View() const {
    return state_ ? dynamic_cast<GameViewCommands*>(state_->CurrentView) : nullptr;
}

bool KarvelonApp::IsCommandEnabled(int commandId) {
    // While an operation lets waiting messages through, no command may start in its middle.
    return state_ && CommandEnabled(commandId, CommandContextOf(*state_, platform::PumpYielding()));
}

void KarvelonApp::RouteCommand(int commandId) {
    // The focused window and its parents first: of ours only the game view answers menu ids.
    if (GameViewCommands* view = View(); view && view->HandlesCommand(commandId)) {
        for (wxWindow* w = wxWindow::FindFocus(); w; w = w->GetParent()) {
            if (w == view->Window()) {
                RunHandler(commandId, Handler());
                return;
            }
        }
    }
    const auto found = handlers_.find(commandId);
    if (found != handlers_.end()) RunHandler(commandId, found->second);
}

// A handler runs here; what escapes it stops here (a null handler means the view's own).
void KarvelonApp::RunHandler(int commandId, const Handler& handler) {
    try {
        if (handler) {
            handler();
        } else if (GameViewCommands* view = View()) {
            view->RunCommand(commandId);
        }
    } catch (const std::bad_alloc&) {
        HandleEscapedException(true, {});
    } catch (const std::exception& error) {
        HandleEscapedException(false, error.what());
    } catch (...) {
        HandleEscapedException(false, "unknown error");
    }
}

// Out of memory: the message, nothing else changes. Anything else: reported, then the game view
// is closed through its close question (Yes saves, No drops, Cancel keeps it), since its state
// may no longer be whole.
void KarvelonApp::HandleEscapedException(bool outOfMemory, const std::string& what) {
    if (!state_ || !ports_.prompter) return;
    if (outOfMemory) {
        ports_.prompter->Message(MessageCaption, kOutOfMemoryText);
        return;
    }
    ports_.prompter->MessageBox("Karvelon", "An unexpected error has stopped the command: " + what + ".",
                                BoxButtons::Ok, BoxIcon::Error);
    if (state_->CurrentView && CloseGameView(*state_, ports_)) {
        state_->CurrentGame = nullptr;
        SetCaption(NoGameTitle);
    }
}

bool KarvelonApp::OnFrameKey(const KeyPress& key) {
    const KeyDecision decision = helpMode_.OnKey(key, [this](int id) { return IsCommandEnabled(id); });
    switch (decision.action) {
        case KeyAction::PassOn: return false;
        case KeyAction::ShowContents: CmHelpContents(); return true;
        case KeyAction::EnterHelpMode: EnterHelpMode(); return true;
        case KeyAction::LeaveHelpMode: LeaveHelpMode(); return true;
        case KeyAction::RunCommand: RouteCommand(decision.command); return true;
        case KeyAction::Swallow: return true;
    }
    return false;
}

void KarvelonApp::OnMenuCommand(int commandId) {
    if (helpMode_.TakeMenuCommand()) {
        wxSetCursor(wxNullCursor);
        ShowHelpTopic(commandId);
        return;
    }
    if (!IsCommandEnabled(commandId)) return;
    RouteCommand(commandId);
}

void KarvelonApp::EnterHelpMode() {
    if (!helpCursor_.IsOk()) helpCursor_ = LoadHelpCursor(*ports_.resources, HelpCursorId);
    wxSetCursor(helpCursor_.IsOk() ? helpCursor_ : wxCursor(wxCURSOR_QUESTION_ARROW));
}

void KarvelonApp::LeaveHelpMode() { wxSetCursor(wxNullCursor); }

bool KarvelonApp::CanClose() {
    if (!state_ || !state_->CurrentView) return true;
    if (GameViewCommands* view = View()) return view->CanClose();
    return karvelon::CanClose(*state_, ports_);
}

bool KarvelonApp::PutOffClose() {
    if (!platform::InsideYield()) return false;
    closePutOff_ = true;
    return true;
}

// Back in the program's own loop once the operation is over, the close put off is tried again,
// with its question when the game has changed.
void KarvelonApp::CloseWhenIdle(wxIdleEvent& event) {
    event.Skip();
    if (!closePutOff_ || platform::InsideYield() || wxEventLoopBase::GetActive() != GetMainLoop()) return;
    closePutOff_ = false;
    if (frame_ && !frame_->IsBeingDeleted()) frame_->Close();
}

void KarvelonApp::OnFrameClosing() {
    platform::SetQuitting(true);
    // The game view goes before the frame and long before the game list is freed.
    if (state_ && state_->CurrentView) {
        DestroyGameView(state_->CurrentView);
        state_->CurrentView = nullptr;
    }
}

GameViewPort* KarvelonApp::CreateGameView(GameState& state) {
    if (!makeView_ || !frame_ || !state.CurrentGame) return nullptr;
    GameViewCommands* view = makeView_(frame_->Client(), state, ports_);
    if (view) {
        dialogOwner_.SetFallback(view->Window());
        SetCaption(std::string("Karvelon: ") + state.CurrentGame->Name);
    }
    return view;
}

void KarvelonApp::DestroyGameView(GameViewPort* view) {
    dialogOwner_.SetFallback(frame_);
    if (auto* window = dynamic_cast<GameViewCommands*>(view)) window->Window()->Destroy();
}

void KarvelonApp::SetCaption(const std::string& caption) {
    if (frame_) frame_->SetTitle(FromStored(caption));
}

void KarvelonApp::ShowHelpTopic(int contextId) { help_->ShowTopic(contextId, frame_); }

void KarvelonApp::ShowDialogHelp(int contextId) {
    if (help_) help_->ShowTopic(contextId, dialogOwner_.Parent());
}

}  // namespace karvelon::gui
