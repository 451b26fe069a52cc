#pragma once
// Vector Analysis (dialog 25219): searches the winning-number history for stretches whose moves
// match those of the newest drawings and shows, for one position, how the number moved next
// (the engine is core/analysis/vector_search.h). Analyze starts a search and, while it runs,
// reads "Stop" and asks it to stop; Close and Escape stop a running search and end the dialog
// (result 2). While a search runs only this dialog takes input. Help opens topic 1207.
#include <functional>

#include "core/analysis/vector_search.h"
#include "platform/template_dialog.h"

class wxSpinCtrl;

namespace karvelon {
struct GameState;
class Pump;
}

namespace karvelon::gui {

class GaugeBar;
class TGraph;

class VectorAnalysis : public platform::TemplateDialog {
public:
    static constexpr int TemplateId = 25219;
    static constexpr int DirectionId = 21001;
    static constexpr int DistanceId = 21002;
    static constexpr int PositionId = 21003;
    static constexpr int UpGaugeId = 21006;
    static constexpr int DownGaugeId = 21007;
    static constexpr int AnalyzeId = 21008;
    static constexpr int DepthId = 21009;
    static constexpr int GraphId = 21010;
    static constexpr int UpTextId = 21011;
    static constexpr int DownTextId = 21012;
    static constexpr int SamplesId = 21013;
    static constexpr int FirstPositionId = 21015;  // Pick 1 .. Pick 6, Bonus 1, Bonus 2
    static constexpr int CloseId = 2;
    static constexpr int HelpId = 998;
    static constexpr int HelpTopic = 1207;

    // state: the current game and its winning numbers (more than 20). pump lets messages
    // through during a search. showHelp opens a help topic by number (may be empty).
    VectorAnalysis(wxWindow* parent, const GameState& state, Pump& pump, std::function<void(int topic)> showHelp = {});

    bool VectorRunning() const { return vectorRunning_; }
    const VectorCounts& Counts() const { return counts_; }

private:
    void SetupWindow(wxInitDialogEvent& event);
    void EvAnalyzeClick(wxCommandEvent& event);
    void EvCloseClick(wxCommandEvent& event);
    void CmPick(wxCommandEvent& event);
    void CmHelp(wxCommandEvent& event);
    void Search();
    void ShowResults();
    VectorCriteria Criteria() const;
    int ShownRadio() const;

    const GameState& state_;
    Pump& pump_;
    std::function<void(int)> showHelp_;
    int values_ = 1;  // V: last - first + 1
    VectorCounts counts_;
    bool vectorRunning_ = false;
    bool vectorStopRequest_ = false;
    TGraph* graph_ = nullptr;
    GaugeBar* upGauge_ = nullptr;
    GaugeBar* downGauge_ = nullptr;
    wxSpinCtrl* depth_ = nullptr;
};

}  // namespace karvelon::gui
