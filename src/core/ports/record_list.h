#pragma once
// What core code asks of the game view's record list control: redraws, the top row and the
// selected record range (1-based positions; no selection is reported as not HasSelection()).
namespace karvelon {

struct RecordRange {
    int first = 0;
    int last = 0;
};

class RecordListPort {
public:
    virtual ~RecordListPort() = default;
    virtual void DrawRows() = 0;                 // redraw after a list change
    virtual void DrawEnabled(bool enabled) = 0;  // suspend drawing during long generation
    [[nodiscard]] virtual bool IsDrawEnabled() const = 0;  // so an operation can restore it
    virtual int TopRow() const = 0;
    virtual void SetTopRow(int row) = 0;        // first shown record is row + 1; no redraw
    virtual void SetScrollRow(int row) = 0;
    virtual bool HasSelection() const = 0;
    virtual RecordRange GetSelection() const = 0;
    virtual void SetSelection(int first, int last) = 0;
};

}  // namespace karvelon
