#pragma once
// KarvelonDataView: the one window in which a game is shown and worked on, inside the main
// frame's client area. On the left the record list of the winning numbers or of the user's
// plays with its five buttons; on the right the graph (Numerical Analysis or Historical Data,
// with a scroll bar for the history), the pick buttons with their limit spins, the method boxes
// and the graph mode radios. Layouts 25203 to 25206 (resources/dialogs) hold the controls.
//
// What the controls stand for lives in the view's model (core/view/game_view_model.h) and in the
// game; the record commands are core/view/game_view_records.h. This class builds the controls,
// shows the model and passes the controls' events on.
#include <array>
#include <optional>

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/scrolbar.h>

#include "core/view/game_view_model.h"
#include "gui/view/game_view_commands.h"
#include "dialogs/game_view_ids.h"
#include "platform/template_dialog.h"

namespace karvelon::gui {

class DataTable;
class Label3D;
class LimitSpin;
class TGraph;

class KarvelonDataView final : public platform::TemplatePanel, public GameViewCommands {
public:
    static constexpr int ListHeadingId = resources::gameview::ListHeading;
    static constexpr int RecordListId = resources::gameview::RecordList;
    static constexpr int EditId = resources::gameview::Edit;
    static constexpr int InsertId = resources::gameview::Insert;
    static constexpr int DeleteId = resources::gameview::Delete;
    static constexpr int RecalculateId = resources::gameview::Recalculate;
    static constexpr int SwitchListId = resources::gameview::SwitchList;
    static constexpr int GraphHeadingId = resources::gameview::GraphHeading;
    static constexpr int GraphId = resources::gameview::Graph;
    static constexpr int GraphScrollId = resources::gameview::GraphScroll;
    static constexpr int PickingHeadingId = resources::gameview::PickingHeading;
    static constexpr int MethodsHeadingId = resources::gameview::MethodsHeading;
    static constexpr int FirstMethodBoxId = resources::gameview::FirstMethodBox;
    static constexpr int GraphViewHeadingId = resources::gameview::GraphViewHeading;
    static constexpr int NumericalRadioId = resources::gameview::NumericalRadio;
    static constexpr int HistoricalRadioId = resources::gameview::HistoricalRadio;
    static constexpr int FirstUpperSpinId = resources::gameview::FirstUpperSpin;
    static constexpr int FirstLowerSpinId = resources::gameview::FirstLowerSpin;
    static constexpr int FirstPickButtonId = resources::gameview::FirstPickButton;

    // The view of state.CurrentGame (which needs its analysis table) in layout dialogId
    // (25203..25206), centred in parent. Shows the winning numbers (ShowingHistory = 1) and the
    // Numerical Analysis graph; the records are loaded afterwards (LoadGame).
    KarvelonDataView(wxWindow* parent, int dialogId, GameState& state, const Ports& ports);
    // Only the controls, hidden and without a game: built ahead of the File/Open that needs them.
    struct Ahead {};
    KarvelonDataView(wxWindow* parent, int dialogId, GameState& state, const Ports& ports, Ahead);
    // A view built ahead becomes the view of state.CurrentGame, as the first constructor makes it.
    void TakeGame();
    // A view built ahead is mapped where nobody sees it, frozen, with the method boxes ticked
    // and Numerical Analysis chosen, as a game mostly has them: the toolkit styles its controls
    // in idle time, not when File/Open shows them. It takes no focus until it has a game.
    void MapAhead();
    // Built for this client area's layout, state and ports, and not yet given a game.
    bool FitsAhead(const wxWindow* parent, int dialogId, const GameState& state, const Ports& ports) const;
    // Frees both record lists and takes the menu's pick check marks away.
    ~KarvelonDataView() override;

    // GameViewPort
    RecordListPort& RecordList() override;
    // Brings the analysis up to date (RankTable::Update: the range question, recomputation) and
    // fills the graph for its mode. A call that comes while one runs (from a pump inside the
    // question or the computation) is not started on top of it: it runs once more at the end.
    void RefreshGraph() override;
    // A limit spin's value that differs from its limit is taken into the game.
    void CommitPendingEdits() override;
    // The graph's printout takes the game's new name.
    void GameRenamed() override;
    // The frame is frozen meanwhile: the pumps of the load paint the progress window but not the
    // view, which is painted once, whole, when the load is over.
    void HoldPainting(bool hold) override;

    // GameViewCommands
    wxWindow* Window() override { return this; }
    bool CanClose() override;
    bool HandlesCommand(int commandId) const override;
    void RunCommand(int commandId) override;
    void InsertRecords() override;
    void DeleteRecords() override;
    void EditRecords() override;
    void RecalculateOrRunWheel() override;
    void ImportData(int format) override;
    void ExportData(int format) override;
    void ToggleAging() override { ToggleMethod(Aging); }
    void ToggleDelta() override { ToggleMethod(Delta); }
    void ToggleFrequency() override { ToggleMethod(Frequency); }
    void ToggleTrend() override { ToggleMethod(Trend); }
    void TogglePickOption(int option) override {
        TogglePick(option < Data::MaxPicks ? model_->PositionOfPick(option + 1)
                                        : model_->PositionOfBonus(option - Data::MaxPicks + 1));
    }
    void ShowHistoryGraph() override;
    void ShowAnalysisGraph() override;
    void SwitchList() override;
    void PrintGraph() override;
    void PrintHistory(wxPrintDialogData& printData) override;
    void PrintPlays(wxPrintDialogData& printData) override;
    void SyncControls() override;

    const GameViewModel& Model() const { return *model_; }
    int DialogId() const { return TemplateId(); }
    DataTable* RecordListControl() const { return recordList_; }
    TGraph* Graph() const { return graph_; }
    wxScrollBar* GraphScroll() const { return graphScroll_; }
    // Position p's controls; the spins of positions the game does not have are gone (null).
    Label3D* PickButton(int p) const { return pickButtons_[static_cast<std::size_t>(p)]; }
    LimitSpin* UpperSpin(int p) const { return upperSpins_[static_cast<std::size_t>(p)]; }
    LimitSpin* LowerSpin(int p) const { return lowerSpins_[static_cast<std::size_t>(p)]; }
    wxCheckBox* MethodBox(int i) const { return methodBoxes_[static_cast<std::size_t>(i)]; }
    wxRadioButton* NumericalRadio() const { return numericalRadio_; }
    wxRadioButton* HistoricalRadio() const { return historicalRadio_; }
    // The five headings: over the list, the graph, the picking controls, the methods, the radios.
    Label3D* HeaderLabel(int i) const { return headers_[static_cast<std::size_t>(i)]; }

private:
    void SetupWindow();
    void CentreInParent();
    void ShowListCaptions();
    void ShowListCaptions(bool history);
    void ShowGraphScroll();
    void ShowGraphMode();
    void ToggleMethod(int method);
    void TogglePick(int p);
    void ShowPickButton(int p);
    // A spin's value into the game; the graph follows unless a modal dialog is open.
    void CommitSpin(int p, bool upper, bool refresh);
    bool CommitSpins();

    void OnButton(wxCommandEvent& event);
    void OnMethodBox(wxCommandEvent& event);
    void OnRadio(wxCommandEvent& event);
    void OnPickButton(wxCommandEvent& event);
    void OnSpinLostFocus(wxCommandEvent& event);
    void OnGraphScroll(wxScrollEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnParentSize(wxSizeEvent& event);

    GameState& state_;
    const Ports& ports_;
    std::optional<GameViewModel> model_;  // from TakeGame on
    DataTable* recordList_ = nullptr;
    TGraph* graph_ = nullptr;
    wxScrollBar* graphScroll_ = nullptr;
    std::array<Label3D*, Options::Positions> pickButtons_{};
    std::array<LimitSpin*, Options::Positions> upperSpins_{};
    std::array<LimitSpin*, Options::Positions> lowerSpins_{};
    std::array<wxCheckBox*, 4> methodBoxes_{};
    std::array<Label3D*, 5> headers_{};
    wxRadioButton* numericalRadio_ = nullptr;
    wxRadioButton* historicalRadio_ = nullptr;
    wxWindow* parent_;
    bool refreshing_ = false;
    bool refreshAgain_ = false;
    bool closing_ = false;
    bool paintingHeld_ = false;
    bool mappedAhead_ = false;  // shown outside the client area and frozen, without a game
};

// The layout table of dialog 25203..25206 (the smallest for any other id).
const platform::DialogTemplate& GameViewTemplate(int dialogId);

// The frame's game view maker: the layout that the client area's size calls for, or null when
// the view cannot be made (no game, no analysis table, no memory). Takes the view built ahead
// when it fits.
GameViewCommands* CreateGameView(wxWindow* client, GameState& state, const Ports& ports);
// Builds the controls of the next game view in client ahead of time (idle time), unless a
// fitting one is ready. It stays hidden until CreateGameView takes it, or, while no game is shown,
// is mapped outside the client area (MapAhead). Returns that view, or null.
wxWindow* PrepareGameView(wxWindow* client, GameState& state, const Ports& ports);

}  // namespace karvelon::gui
