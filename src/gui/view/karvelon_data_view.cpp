#include "gui/view/karvelon_data_view.h"

#include <algorithm>
#include <cctype>
#include <new>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>

#include "core/app/command_ids.h"
#include "core/exchange/import_export.h"
#include "core/storage/database_file.h"
#include "core/storage/game_io.h"
#include "core/storage/rank_table.h"
#include "core/storage/records.h"
#include "core/view/game_view_records.h"
#include "dialogs/dialog_25203_game_view_small.h"
#include "dialogs/dialog_25204_game_view_medium.h"
#include "dialogs/dialog_25205_game_view_large.h"
#include "dialogs/dialog_25206_game_view_largest.h"
#include "gui/analysis/tgraph.h"
#include "gui/common/common_controls.h"
#include "gui/common/label_3d.h"
#include "gui/common/limit_spin.h"
#include "gui/common/verify_delete.h"
#include "gui/view/data_table.h"
#include "gui/view/record_list_printout.h"
#include "platform/scroll_bars.h"
#include "platform/toolkit_calls.h"

namespace karvelon::gui {

namespace {

// Parallel to headers_: the constructor fills that array by index, and ShowListCaptions relies on
// entry 0 being the list heading.
constexpr int kHeaderIds[] = {KarvelonDataView::ListHeadingId, KarvelonDataView::GraphHeadingId,
                              KarvelonDataView::PickingHeadingId, KarvelonDataView::MethodsHeadingId,
                              KarvelonDataView::GraphViewHeadingId};
// Entry i belongs to the check box FirstMethodBoxId + i, so this order must match the order of the
// boxes in the layouts.
constexpr int kMethods[] = {Aging, Delta, Frequency, Trend};
const wxColour kHeadingBlue(0, 0, 255);
const wxColour kViewGrey(192, 192, 192);

wxColour ColourOf(GraphColour c) { return wxColour(RedOf(c), GreenOf(c), BlueOf(c)); }

// Any number without a case of its own, 2 for example, is treated as ASCII.
FileFormat FileFormatOf(int format) {
    switch (format) {
    case FormatVarnhold: return FileFormat::Varnhold;
    case FormatQuellstone: return FileFormat::Quellstone;
    default: return FileFormat::Ascii;
    }
}

// Called in the base class initialiser, so the special control kinds are registered before the
// panel builds its controls from the template.
const platform::DialogTemplate& RegisteredTemplate(int dialogId) {
    RegisterCommonControls();
    RegisterGraphControl();
    RegisterLimitSpinControl();
    return GameViewTemplate(dialogId);
}

// Puts everything of the model into the chart, drawn once at the end.
void ShowOnGraph(TGraph& graph, const GraphModel& model) {
    graph.EnablePaint(false);
    graph.SetStyle(model.Style);
    graph.SetXTitle(model.XTitle);
    graph.SetYTitle(model.YTitle);
    graph.SetDimensions(model.XCount, model.YCount);
    graph.SetOrigin(model.XOrigin, model.YOrigin);
    graph.SetSteps(model.XStep, model.YStep);
    graph.SetSeriesCount(model.SeriesCount);
    // Colours run from 0 to MaxSeries inclusive, but values only from series 1 to SeriesCount: 3
    // series of 40 points make 120 SetValue calls, none of them for series 0.
    for (int s = 0; s <= GraphModel::MaxSeries; ++s) graph.SetSeriesColor(s, model.SeriesColor[static_cast<std::size_t>(s)]);
    for (int s = 1; s <= model.SeriesCount; ++s)
        for (int x = 0; x < model.XCount; ++x) graph.SetValue(x, s, model.Value(x, s));
    graph.EnablePaint(true);
}

// A focus change that a modal dialog causes as it opens.
bool ModalDialogOpen() {
    // A dialog that is open but not modal does not count.
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal()) return true;
    return false;
}

// The letter after the first lone "&" of a label, upper case; 0 when there is none.
int MnemonicOf(const wxString& label) {
    // Writing the bound as i + 1 keeps an empty label from underflowing and ignores an "&" at the
    // very end. In "Save && &Close" the doubled "&&" is stepped over as a literal ampersand, and
    // the result is 'C'.
    for (std::size_t i = 0; i + 1 < label.length(); ++i) {
        if (label[i] != '&') continue;
        if (label[i + 1] == '&') {
            ++i;
            continue;
        }
        // The unsigned char cast keeps the argument in the range std::toupper accepts.
        return std::toupper(static_cast<unsigned char>(static_cast<char>(label[i + 1].GetValue())));
    }
    return 0;
}

}  // namespace

// Any id without a case, 25203 included, gets the layout of dialog 25203.
const platform::DialogTemplate& GameViewTemplate(int dialogId) {
    switch (dialogId) {
    case GameViewLayout10: return resources::kDialog25204;
    case GameViewLayout12: return resources::kDialog25205;
    case GameViewLayout14: return resources::kDialog25206;
    default: return resources::kDialog25203;
    }
}

KarvelonDataView::KarvelonDataView(wxWindow* parent, int dialogId, GameState& state, const Ports& ports)
    : KarvelonDataView(parent, dialogId, state, ports, Ahead{}) {
    TakeGame();
}

KarvelonDataView::KarvelonDataView(wxWindow* parent, int dialogId, GameState& state, const Ports& ports, Ahead)
    : TemplatePanel(parent, RegisteredTemplate(dialogId), Start::Hidden),
      state_(state),
      ports_(ports),
      parent_(parent) {
    SetBackgroundColour(kViewGrey);
    SetWindowStyleFlag(GetWindowStyleFlag() | wxTAB_TRAVERSAL);  // Tab moves between the view's controls
    for (std::size_t i = 0; i < headers_.size(); ++i) headers_[i] = Control<Label3D>(kHeaderIds[i]);
    for (int i = 0; i < 4; ++i) methodBoxes_[static_cast<std::size_t>(i)] = Control<wxCheckBox>(FirstMethodBoxId + i);
    for (int p = 0; p < Options::Positions; ++p) {
        const auto i = static_cast<std::size_t>(p);
        pickButtons_[i] = Control<Label3D>(FirstPickButtonId + p);
        upperSpins_[i] = Control<LimitSpin>(FirstUpperSpinId + p);
        lowerSpins_[i] = Control<LimitSpin>(FirstLowerSpinId + p);
        // Only the view raises and sinks them.
        if (pickButtons_[i]) pickButtons_[i]->Clickable = false;
    }
    numericalRadio_ = Control<wxRadioButton>(NumericalRadioId);
    historicalRadio_ = Control<wxRadioButton>(HistoricalRadioId);
    graph_ = Control<TGraph>(GraphId);
    graphScroll_ = Control<wxScrollBar>(GraphScrollId);

    // The record list takes the place the layout keeps for it.
    if (wxWindow* place = FindWindow(RecordListId)) {
        const wxRect rect = place->GetRect();
        place->Destroy();
        recordList_ = new DataTable(this, RecordListId, state_, rect.GetPosition(), rect.GetSize());
        if (wxWindow* heading = FindWindow(ListHeadingId)) recordList_->MoveAfterInTabOrder(heading);
    }

    graph_->FileFolder = [this] { return DatabaseFolder(state_); };

    Bind(wxEVT_BUTTON, &KarvelonDataView::OnButton, this, EditId, SwitchListId);
    Bind(wxEVT_CHECKBOX, &KarvelonDataView::OnMethodBox, this, FirstMethodBoxId, FirstMethodBoxId + 3);
    Bind(wxEVT_RADIOBUTTON, &KarvelonDataView::OnRadio, this, NumericalRadioId, HistoricalRadioId);
    Bind(EVT_LABEL3D_CLICKED, &KarvelonDataView::OnPickButton, this, FirstPickButtonId,
         FirstPickButtonId + Options::Positions - 1);
    Bind(EVT_LIMIT_SPIN_LOST_FOCUS, &KarvelonDataView::OnSpinLostFocus, this, FirstUpperSpinId,
         FirstLowerSpinId + Options::Positions - 1);
    Bind(wxEVT_CHAR_HOOK, &KarvelonDataView::OnCharHook, this);
    // Nobody sees a view mapped ahead: the focus it is given goes back where the user is.
    Bind(wxEVT_CHILD_FOCUS, [this](wxChildFocusEvent& event) {
        if (mappedAhead_ && parent_) parent_->SetFocus();
        else event.Skip();
    });
    for (const wxEventTypeTag<wxScrollEvent>& type :
         {wxEVT_SCROLL_LINEUP, wxEVT_SCROLL_LINEDOWN, wxEVT_SCROLL_PAGEUP, wxEVT_SCROLL_PAGEDOWN,
          wxEVT_SCROLL_THUMBTRACK, wxEVT_SCROLL_THUMBRELEASE, wxEVT_SCROLL_TOP, wxEVT_SCROLL_BOTTOM,
          wxEVT_SCROLL_CHANGED})
        graphScroll_->Bind(type, &KarvelonDataView::OnGraphScroll, this);
    if (parent_) parent_->Bind(wxEVT_SIZE, &KarvelonDataView::OnParentSize, this);
}

bool KarvelonDataView::FitsAhead(const wxWindow* parent, int dialogId, const GameState& state,
                                 const Ports& ports) const {
    return !model_ && parent == parent_ && dialogId == TemplateId() && &state == &state_ && &ports == &ports_;
}

void KarvelonDataView::MapAhead() {
    if (model_ || mappedAhead_) return;
    mappedAhead_ = true;
    for (wxCheckBox* box : methodBoxes_) box->SetValue(true);
    numericalRadio_->SetValue(true);
    // What every game starts with, so that taking a game changes no caption.
    ShowListCaptions(true);
    ShowGraphScroll();
    // Frozen, its owner-drawn controls draw when it is painted in place.
    Freeze();
    const wxSize own = GetSize();
    Move(-own.x - 100, -own.y - 100);
    Show();
    recordList_->PrepareGrid();
}

void KarvelonDataView::TakeGame() {
    if (model_) return;
    model_.emplace(state_);
    // The graph starts as the Numerical Analysis graph of this game, drawn once it is cleared
    // (SetupWindow).
    graph_->SetDocName(model_->Game().Name);
    GraphModel prepared;
    model_->PrepareAnalysisGraph(prepared);
    graph_->EnablePaint(false);
    ShowOnGraph(*graph_, prepared);
    state_.ShowingHistory = 1;
    SetupWindow();
}

void KarvelonDataView::GameRenamed() { graph_->SetDocName(model_->Game().Name); }

void KarvelonDataView::HoldPainting(bool hold) {
    if (hold) {
        if (!paintingHeld_) Freeze();
        paintingHeld_ = true;
        return;
    }
    if (paintingHeld_) Thaw();
    paintingHeld_ = false;
    // On screen before the load returns, as a load that painted as it went would leave it; a
    // view just moved into place is painted there now, not at the toolkit's next frame.
    platform::SettleLayout(this);
    Update();
}

void KarvelonDataView::SetupWindow() {
    for (Label3D* heading : headers_) {
        heading->TextColor = kHeadingBlue;
        heading->Redraw();
    }
    state_.HistoryCount = 0;  // the load counts the records again
    CentreInParent();
    ShowListCaptions();

    SyncControls();
    ShowGraphMode();

    for (int p = 0; p < Options::Positions; ++p) {
        const auto i = static_cast<std::size_t>(p);
        if (p < model_->Positions()) {
            pickButtons_[i]->TextColor = ColourOf(PickColors[i]);
            pickButtons_[i]->SetLabel(wxString::FromUTF8(model_->PositionCaption(p)));
            ShowPickButton(p);
            continue;
        }
        upperSpins_[i]->Destroy();
        lowerSpins_[i]->Destroy();
        upperSpins_[i] = lowerSpins_[i] = nullptr;
        pickButtons_[i]->Hide();
    }

    graph_->Clear();
    graph_->EnablePaint(true);
    ShowGraphScroll();
    if (ports_.menu) model_->ShowMenuChecks(*ports_.menu);
    recordList_->DrawFrame();
    // Built hidden, or mapped ahead and frozen: shown whole, once, and only then can the list
    // take the focus.
    if (mappedAhead_) {
        mappedAhead_ = false;
        Thaw();
    } else {
        Show();
    }
    recordList_->SetFocus();
}

KarvelonDataView::~KarvelonDataView() {
    // Nothing the controls report while they go reaches the view.
    closing_ = true;
    if (parent_) parent_->Unbind(wxEVT_SIZE, &KarvelonDataView::OnParentSize, this);
    DestroyChildren();
    if (!model_) return;  // built ahead, never shown: no game of its own
    if (state_.CurrentView == static_cast<GameViewPort*>(this)) state_.CurrentView = nullptr;
    FreeRecordLists(state_);
    // No game is shown any more: no pick carries a check mark.
    const wxWindow* frame = wxGetTopLevelParent(parent_);
    if (ports_.menu && frame && !frame->IsBeingDeleted()) {
        for (int i = 0; i < Data::MaxPicks; ++i) ports_.menu->SetCheck(PickMenuItem + i, false);
        for (int i = 0; i < Data::MaxBonus; ++i) ports_.menu->SetCheck(BonusMenuItem + i, false);
    }
}

// An area 1000 wide and a view 800 wide give x = 100; an area 600 wide would give -100, which is
// raised to 0.
void KarvelonDataView::CentreInParent() {
    if (!parent_) return;
    const wxSize area = parent_->GetClientSize();
    const wxSize own = GetSize();
    // The top left corner stays in sight when the area is smaller than the view.
    Move(std::max(0, (area.x - own.x) / 2), std::max(0, (area.y - own.y) / 2));
}

void KarvelonDataView::OnParentSize(wxSizeEvent& event) {
    event.Skip();
    if (!closing_ && !mappedAhead_) CentreInParent();
}

void KarvelonDataView::ShowListCaptions() { ShowListCaptions(state_.ShowingHistory != 0); }

void KarvelonDataView::ShowListCaptions(bool history) {
    // A button given its label again rebuilds its label and has the window laid out anew.
    const auto show = [](wxWindow* control, const char* caption) {
        const wxString label(caption);
        if (control->GetLabel() != label) control->SetLabel(label);
    };
    const ListCaptions captions = ListCaptionsFor(history);
    show(headers_[0], captions.heading);
    show(FindWindow(RecalculateId), captions.recalculate);
    show(FindWindow(SwitchListId), captions.switchList);
}

void KarvelonDataView::ShowGraphScroll() {
    // As the Numerical Analysis graph starts: at the first drawing, and hidden.
    if (graphScroll_->GetThumbPosition() != 0 || graphScroll_->GetThumbSize() != 1 || graphScroll_->GetRange() != 1 ||
        graphScroll_->GetPageSize() != HistoryGraphDrawings)
        graphScroll_->SetScrollbar(0, 1, 1, HistoryGraphDrawings);
    graphScroll_->Hide();
}

void KarvelonDataView::ShowGraphMode() {
    const bool history = model_->Mode() == GraphMode::HistoricalData;
    numericalRadio_->SetValue(!history);
    historicalRadio_->SetValue(history);
    graphScroll_->Show(history);
}

void KarvelonDataView::ShowPickButton(int p) {
    Label3D* button = pickButtons_[static_cast<std::size_t>(p)];
    button->Raised = !model_->PositionShown(p);  // sunken: the position is shown
    button->Redraw();
}

void KarvelonDataView::SyncControls() {
    for (int i = 0; i < 4; ++i) methodBoxes_[static_cast<std::size_t>(i)]->SetValue(model_->MethodChecked(kMethods[i]));
    for (int p = 0; p < model_->Positions(); ++p) {
        upperSpins_[static_cast<std::size_t>(p)]->SetValue(model_->UpperLimit(p));
        lowerSpins_[static_cast<std::size_t>(p)]->SetValue(model_->LowerLimit(p));
    }
}

// ---- GameViewPort ----------------------------------------------------------------------------

RecordListPort& KarvelonDataView::RecordList() { return *recordList_; }

void KarvelonDataView::RefreshGraph() {
    if (refreshing_) {
        refreshAgain_ = true;
        return;
    }
    refreshing_ = true;
    struct Running {
        bool& flag;
        ~Running() { flag = false; }
    } running{refreshing_};
    do {
        refreshAgain_ = false;
        model_->Ranks().Update(state_, *recordList_, ports_);
        if (model_->Mode() == GraphMode::HistoricalData) model_->SetGraphStart(graphScroll_->GetThumbPosition() + 1);
        GraphModel filled;
        model_->FillGraph(filled);
        ShowOnGraph(*graph_, filled);
    } while (refreshAgain_ && !closing_);
}

void KarvelonDataView::CommitPendingEdits() {
    // CommitSpins has to stand first in the condition: the values are then stored even while a
    // modal dialog is open, and only the redraw is left out.
    if (CommitSpins() && !ModalDialogOpen()) RefreshGraph();
}

bool KarvelonDataView::CommitSpins() {
    bool changed = false;
    for (int p = 0; p < model_->Positions(); ++p) {
        const auto i = static_cast<std::size_t>(p);
        changed |= model_->CommitUpperLimit(p, upperSpins_[i]->Value());
        changed |= model_->CommitLowerLimit(p, lowerSpins_[i]->Value());
    }
    return changed;
}

void KarvelonDataView::CommitSpin(int p, bool upper, bool refresh) {
    if (p < 0 || p >= model_->Positions()) return;
    const auto i = static_cast<std::size_t>(p);
    const bool changed = upper ? model_->CommitUpperLimit(p, upperSpins_[i]->Value())
                               : model_->CommitLowerLimit(p, lowerSpins_[i]->Value());
    if (changed && refresh) RefreshGraph();
}

// ---- GameViewCommands ------------------------------------------------------------------------

bool KarvelonDataView::CanClose() {
    // A limit still being typed has to reach the game first, or the question whether the game has
    // changed would miss it.
    CommitPendingEdits();
    return karvelon::CanClose(state_, ports_);
}

bool KarvelonDataView::HandlesCommand(int commandId) const {
    // The import and export commands of the Game menu.
    return commandId == commands::ExportAscii || commandId == commands::ImportVarnhold ||
           commandId == commands::ImportAscii || commandId == commands::ImportQuellstone;
}

// The cases must cover the ids HandlesCommand claims, since the application no longer sees those;
// an id claimed there but absent here would do nothing.
void KarvelonDataView::RunCommand(int commandId) {
    switch (commandId) {
    case commands::ImportAscii: ImportData(FormatAscii); break;
    case commands::ImportVarnhold: ImportData(FormatVarnhold); break;
    case commands::ImportQuellstone: ImportData(FormatQuellstone); break;
    case commands::ExportAscii: ExportData(FormatAscii); break;
    default: break;
    }
}

void KarvelonDataView::InsertRecords() {
    // The list is shown again in any case, but the ranks and the graph are refreshed only when the
    // winning numbers changed.
    const bool historyChanged = karvelon::InsertRecords(state_, ports_, *recordList_);
    recordList_->DrawFrame();
    if (historyChanged) RefreshGraph();
}

void KarvelonDataView::EditRecords() {
    if (karvelon::EditRecords(state_, ports_, *recordList_)) RefreshGraph();
}

void KarvelonDataView::DeleteRecords() {
    // The question's result goes back to the delete operation unjudged; what each answer means is
    // decided there.
    const bool historyChanged = karvelon::DeleteRecords(state_, ports_, *recordList_, [this](const PlayList& record) {
        VerifyDelete question(&record, this);
        return question.RunModal();
    });
    recordList_->DrawFrame();
    if (historyChanged) RefreshGraph();
}

void KarvelonDataView::RecalculateOrRunWheel() {
    if (state_.ShowingHistory) {
        model_->Ranks().NeedsRecalc = 1;
        RefreshGraph();
    }
    // While the plays are shown the button runs the Number Wheel: View/Number Wheel, by the
    // road every command takes (the application owns the wheels' random generator).
    if (state_.ShowingHistory == 0) {
        wxCommandEvent run(wxEVT_MENU, commands::ViewNumberWheel);
        run.SetEventObject(this);
        if (wxWindow* top = wxGetTopLevelParent(this)) top->GetEventHandler()->ProcessEvent(run);
    }
}

void KarvelonDataView::ImportData(int format) {
    karvelon::ImportData(state_, ports_, FileFormatOf(format));
    recordList_->DrawFrame();
}

void KarvelonDataView::ExportData(int format) { karvelon::ExportData(state_, ports_, FileFormatOf(format)); }

void KarvelonDataView::ToggleMethod(int method) {
    model_->ToggleMethod(method);
    for (int i = 0; i < 4; ++i)
        if (kMethods[i] == method) methodBoxes_[static_cast<std::size_t>(i)]->SetValue(model_->MethodChecked(method));
    RefreshGraph();
}

void KarvelonDataView::TogglePick(int p) {
    if (!model_->TogglePosition(p, ports_.menu)) return;
    ShowPickButton(p);
    RefreshGraph();
}

void KarvelonDataView::ShowHistoryGraph() {
    switch (model_->ShowHistoryGraph()) {
    case GameViewModel::HistoryGraph::AlreadyShown:
        return;
    case GameViewModel::HistoryGraph::TooFewDrawings:
        ShowAnalysisGraph();
        if (ports_.prompter) ports_.prompter->Message(MessageCaption, TooFewDrawingsText);
        return;
    case GameViewModel::HistoryGraph::Shown:
        break;
    }
    // One line per drawing, 40 per page; position 0 is the first drawing.
    graphScroll_->SetScrollbar(model_->Game().GraphStart - 1, 1, model_->HistoryScrollLast(), HistoryGraphDrawings);
    ShowGraphMode();
    RefreshGraph();
    platform::RepaintThumbLater(graphScroll_);
}

void KarvelonDataView::ShowAnalysisGraph() {
    if (!model_->ShowAnalysisGraph()) return;
    ShowGraphMode();
    RefreshGraph();
}

void KarvelonDataView::SwitchList() {
    model_->SwitchList(*recordList_, ports_.pump);
    ShowListCaptions();
}

void KarvelonDataView::PrintGraph() { graph_->Print(); }
// Takes its list from the state directly, so it prints the winning numbers even while the plays
// are on screen.
void KarvelonDataView::PrintHistory(wxPrintDialogData& printData) {
    PrintRecordList(this, printData, state_, state_.HistoryHead, state_.HistoryCount, "Print History...");
}
void KarvelonDataView::PrintPlays(wxPrintDialogData& printData) {
    PrintRecordList(this, printData, state_, state_.PlaysHead, state_.PlaysCount, "Print Plays...");
}

// ---- Events ----------------------------------------------------------------------------------

void KarvelonDataView::OnButton(wxCommandEvent& event) {
    switch (event.GetId()) {
    case EditId: EditRecords(); break;
    case InsertId: InsertRecords(); break;
    case DeleteId: DeleteRecords(); break;
    case RecalculateId: RecalculateOrRunWheel(); break;
    case SwitchListId: SwitchList(); break;
    default: break;
    }
}

void KarvelonDataView::OnMethodBox(wxCommandEvent& event) {
    // The bound id range keeps the index between 0 and 3.
    ToggleMethod(kMethods[event.GetId() - FirstMethodBoxId]);
}

void KarvelonDataView::OnRadio(wxCommandEvent& event) {
    if (event.GetId() == HistoricalRadioId) ShowHistoryGraph();
    else ShowAnalysisGraph();
}

void KarvelonDataView::OnPickButton(wxCommandEvent& event) { TogglePick(event.GetId() - FirstPickButtonId); }

void KarvelonDataView::OnSpinLostFocus(wxCommandEvent& event) {
    // A spin can lose the focus while the controls are being destroyed; its value must not be
    // committed then.
    if (closing_) return;
    const int id = event.GetId();
    const bool upper = id < FirstLowerSpinId;
    // Opening a modal dialog takes the focus too: the value is kept, the graph waits.
    CommitSpin(id - (upper ? FirstUpperSpinId : FirstLowerSpinId), upper, !ModalDialogOpen());
}

void KarvelonDataView::OnGraphScroll(wxScrollEvent& event) {
    // While the thumb is dragged the graph stays; it follows where scrolling ends.
    if (event.GetEventType() == wxEVT_SCROLL_THUMBTRACK) return;
    if (model_->Mode() != GraphMode::HistoricalData) return;
    if (graphScroll_->GetThumbPosition() + 1 == model_->Game().GraphStart) return;
    RefreshGraph();
    // The graph was presented at once, before GTK placed the thumb that moved.
    platform::RepaintThumbLater(graphScroll_);
}

// The view's own mnemonics come before the menu bar's while the view has the focus.
void KarvelonDataView::OnCharHook(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    if (event.GetModifiers() == wxMOD_ALT && key > 0 && key < 128) {
        for (int id : {EditId, InsertId, DeleteId, RecalculateId, SwitchListId, NumericalRadioId, HistoricalRadioId}) {
            wxWindow* control = FindWindow(id);
            if (!control || !control->IsShownOnScreen() || !control->IsEnabled()) continue;
            if (MnemonicOf(control->GetLabel()) != std::toupper(key)) continue;
            control->SetFocus();  // as a click would: a spin left behind commits first
            if (id == NumericalRadioId) ShowAnalysisGraph();
            else if (id == HistoricalRadioId) ShowHistoryGraph();
            else {
                wxCommandEvent click(wxEVT_BUTTON, id);
                click.SetEventObject(control);
                control->ProcessWindowEvent(click);
            }
            return;
        }
        // " Pick &1" to " Pick &6", though the captions are shown without the ampersand. The
        // bonus buttons get none: "B&onus 1" would take Alt+O from the Options menu.
        const int pick = key - '1';
        if (pick >= 0 && pick < model_->Game().Picks && pick < Options::Positions) {
            Label3D* button = pickButtons_[static_cast<std::size_t>(pick)];
            if (button && button->IsShownOnScreen()) {
                button->SetFocus();  // as a click would
                TogglePickOption(pick);
                return;
            }
        }
    }
    event.Skip();
}

// ---- The frame's maker -----------------------------------------------------------------------

namespace {

wxWeakRef<KarvelonDataView>& ViewAhead() {
    static wxWeakRef<KarvelonDataView> ahead;
    return ahead;
}

int LayoutOf(const wxWindow& client) {
    const wxSize area = client.GetClientSize();
    return GameViewLayoutFor(area.x, area.y);
}

// The view built ahead when it fits client, state and ports; one that does not is let go.
KarvelonDataView* TakeViewAhead(wxWindow* client, GameState& state, const Ports& ports) {
    KarvelonDataView* ahead = ViewAhead().get();
    if (!ahead) return nullptr;
    ViewAhead() = nullptr;
    if (ahead->FitsAhead(client, LayoutOf(*client), state, ports)) return ahead;
    ahead->Destroy();
    return nullptr;
}

}  // namespace

GameViewCommands* CreateGameView(wxWindow* client, GameState& state, const Ports& ports) {
    if (!client || !state.CurrentGame || !state.CurrentGame->Ranks) return nullptr;
    try {
        if (KarvelonDataView* ahead = TakeViewAhead(client, state, ports)) {
            ahead->TakeGame();
            return ahead;
        }
        return new KarvelonDataView(client, LayoutOf(*client), state, ports);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

wxWindow* PrepareGameView(wxWindow* client, GameState& state, const Ports& ports) {
    if (!client || client->IsBeingDeleted()) return nullptr;
    KarvelonDataView* ahead = ViewAhead().get();
    if (!ahead || !ahead->FitsAhead(client, LayoutOf(*client), state, ports)) {
        if (ahead) ahead->Destroy();
        try {
            ahead = ViewAhead() = new KarvelonDataView(client, LayoutOf(*client), state, ports, KarvelonDataView::Ahead{});
        } catch (const std::bad_alloc&) {
            ViewAhead() = nullptr;
            return nullptr;
        }
    }
    // A shown game has the client area: the next view waits hidden.
    if (!state.CurrentView) ahead->MapAhead();
    return ahead;
}

}  // namespace karvelon::gui
