#pragma once
// LimitTable: the Self Test results grid. One row per number of hits, from P (picks plus bonus
// numbers) at the top down to 0, one column per method combination 1 to 15; seven rows show at a
// time, with a vertical scroll bar in the 19-pixel strip on the right. Self Test fills the cells,
// chooses the page (one per ordering) and calls PaintCells; the grid itself only draws, scrolls
// and keeps a current row that the mouse and keys move. The rules live in
// core/analysis/limit_table_model.h; the grid lines and headings are drawn once into the kept
// bitmap, PaintCells redraws the seven data rows into it, and painting only copies it.
#include <cstdint>

#include <wx/scrolbar.h>

#include "core/analysis/limit_table_model.h"
#include "platform/kept_bitmap_control.h"

namespace karvelon::gui {

class LimitTable final : public platform::KeptBitmapControl {
public:
    static constexpr int ControlId = 21002;

    // pos and size: the control with its scroll bar strip.
    LimitTable(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size);

    // P, the game's picks plus bonus numbers (0 to 8); sets the scroll range. The owner calls
    // it before the first PaintCells and again when the game changes.
    void SetMaxHits(int picksPlusBonus);
    // The page shown, 0 to 2; the caller repaints (PaintCells).
    void SetPage(int page);
    // The counts; the caller repaints. Indexes outside the grid are ignored.
    void ClearCells();
    void SetCell(int page, int hits, int methodSet, std::int32_t count);

    // Draws the data rows of the current page and shows them now.
    void PaintCells();
    // Shows the grid: the first call draws the headings, the lines and the rows; later calls show
    // the kept bitmap again.
    void BuildBackground();

    const LimitTableModel& Model() const { return model_; }
    wxScrollBar* ScrollBar() const { return scrollBar_; }
    LimitTableGeometry Geometry() const;

    bool AcceptsFocus() const override { return true; }

protected:
    void DrawKept(wxDC& dc, const wxSize& size) override;
    wxSize KeptSize() const override;

private:
    void DrawBackground(wxDC& dc, const LimitTableGeometry& g);
    void DrawDataRows(wxDC& dc, const LimitTableGeometry& g, bool focusBox);
    void Apply(const LimitTableUpdate& update);
    void SetScrollRange();

    void OnSize(wxSizeEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnScroll(wxScrollEvent& event);
    void OnFocus(bool focused, wxFocusEvent& event);

    LimitTableModel model_;
    bool backgroundBuilt_ = false;
    wxScrollBar* scrollBar_ = nullptr;
};

// Registers the "LimitTable" control kind for dialog templates (Self Test's item 21002).
void RegisterLimitTableControl();

}  // namespace karvelon::gui
