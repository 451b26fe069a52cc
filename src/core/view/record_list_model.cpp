#include "core/view/record_list_model.h"

#include <algorithm>
#include <cstdlib>

namespace karvelon {

namespace {

// The cursor may only name a record of the list; an empty list keeps it on 1.
std::int32_t ClampCursor(std::int32_t record, std::int32_t count) {
    return std::clamp<std::int32_t>(record, 1, std::max<std::int32_t>(count, 1));
}

}  // namespace

RecordListGeometry ComputeRecordListGeometry(int width, int height) {
    RecordListGeometry g;
    g.Width = std::max(width, 0);
    g.Height = std::max(height, 0);
    g.GridWidth = std::max(g.Width - kRecordListScrollStrip, 0);
    g.ImageWidth = std::max(g.Width - (kRecordListScrollStrip - 1), 1);
    g.ImageHeight = g.Height + 1;

    constexpr int rows = kRecordListDataRows + 1;
    g.RowHeight = g.Height / rows;
    g.RowSpare = g.Height - rows * g.RowHeight;
    g.RowTop[0] = 0;
    g.RowTop[1] = g.RowHeight + (g.RowSpare > 0 ? 1 : 0);
    for (int i = 0; i < kRecordListDataRows; ++i)
        g.RowTop[i + 2] = g.RowTop[i + 1] + g.RowHeight + (i + 1 < g.RowSpare ? 1 : 0);

    g.ColumnWidth = g.GridWidth / kRecordListColumnUnits;
    g.ColumnSpare = g.GridWidth - kRecordListColumnUnits * g.ColumnWidth;
    return g;
}

std::int32_t RecordUnderPoint(const RecordListGeometry& geometry, std::int32_t topRow, int y) {
    if (y < geometry.RowTop[1]) return topRow;
    for (int i = 0; i < kRecordListDataRows; ++i)
        if (y < geometry.DataRowBottom(i)) return topRow + i + 1;
    return topRow + kRecordListDataRows + 1;
}

// 64-bit intermediates: the result equals the 32-bit formula wherever that does not overflow,
// and a list of several million plays does not overflow it.
std::int32_t ScrollPosForRow(std::int32_t row, std::int32_t count) {
    if (count <= kRecordListDataRows) return 0;
    const std::int64_t pos =
        std::int64_t{row} * kRecordListScrollRange / (std::int64_t{count} - kRecordListDataRows);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(pos, 0, kRecordListScrollRange));
}

std::int32_t ScrollPosToRow(std::int32_t pos, std::int32_t count) {
    if (count <= kRecordListDataRows) return 0;
    const std::int64_t clamped = std::clamp<std::int32_t>(pos, 0, kRecordListScrollRange);
    return static_cast<std::int32_t>(clamped * (std::int64_t{count} - kRecordListDataRows) /
                                     kRecordListScrollRange);
}

void RecordListModel::SetSelection(std::int32_t first, std::int32_t last, std::int32_t count) {
    std::int32_t low = std::min(first, last);
    std::int32_t high = std::max(first, last);
    if (low < 1 || count < 1 || low > count) {
        ClearSelection();
        return;
    }
    high = std::min(high, count);
    if (low == 1 && high == count) {
        ClearSelection();
        return;
    }
    SelectionFirst = low;
    SelectionLast = high;
}

RecordRange RecordListModel::GetSelection(std::int32_t count) const {
    if (SelectionFirst < 1 || SelectionLast < 1) return {-1, -1};
    const std::int32_t low = std::min(SelectionFirst, SelectionLast);
    const std::int32_t high = std::min(std::max(SelectionFirst, SelectionLast), count);
    if (low > high) return {-1, -1};
    return {low, high};
}

bool RecordListModel::IsSelected(std::int32_t record, std::int32_t count) const {
    const RecordRange range = GetSelection(count);
    return range.first != -1 && range.first <= record && record <= range.last;
}

void RecordListModel::ClampTopRow(std::int32_t count) {
    TopRow = std::min(TopRow, count - (kRecordListDataRows - 1));
    TopRow = std::max(TopRow, 0);
}

RecordListUpdate RecordListModel::KeyDown(RecordListKey key, bool shift, bool ctrl,
                                          std::int32_t count) {
    Selecting = shift;
    // The keys read the top row as the next drawing will show it.
    ClampTopRow(count);
    const std::int32_t before = ClampCursor(CursorRow, count);
    const std::int32_t lastTop = count - (kRecordListDataRows - 1);  // one empty row showing
    std::int32_t after = before;

    switch (key) {
    case RecordListKey::Down:
        if (TopRow == lastTop) return {};
        after = std::min(before + 1, count);
        if (after > TopRow + kRecordListDataRows) TopRow = after - kRecordListDataRows;
        break;
    case RecordListKey::Up:
        if (TopRow == 0) return {};
        after = std::max(before - 1, 1);
        if (after - 1 < TopRow) TopRow = after - 1;
        break;
    case RecordListKey::PageDown: {
        if (TopRow == lastTop) return {};
        // Stops on the last record rather than one past it.
        const std::int32_t top = std::min(before + 23, count - 1);
        if (top > TopRow + 24) TopRow = top - 24;
        after = top + 1;
        break;
    }
    case RecordListKey::PageUp: {
        if (TopRow == 0) return {};
        const std::int32_t top = std::max(before - kRecordListDataRows, 0);
        if (top < TopRow) TopRow = top;
        after = top + 1;
        break;
    }
    case RecordListKey::Home:
        if (TopRow == 0) return {};
        if (ctrl) TopRow = 0;
        after = TopRow + 1;
        break;
    case RecordListKey::End:
        if (TopRow == lastTop) return {};
        if (ctrl) TopRow = std::max(count - kRecordListDataRows, 0);
        after = std::min(TopRow + kRecordListDataRows, count);
        break;
    case RecordListKey::Space:
        if (SelectionExists()) {
            ClearSelection();
        } else if (count > 0) {
            SelectionFirst = SelectionLast = before;
        }
        if (before - 1 < TopRow || before > TopRow + kRecordListDataRows) TopRow = before - 1;
        break;
    case RecordListKey::Other:
        return {};
    }

    after = ClampCursor(after, count);
    CursorRow = after;
    if (Selecting && SelectionExists() && after != before) {
        if (after < SelectionFirst) {
            SelectionFirst = after;
        } else if (after > SelectionLast) {
            SelectionLast = after;
        } else if (after < before) {
            SelectionLast = after;
        } else {
            SelectionFirst = after;
        }
    }
    RecordListUpdate update;
    update.RedrawRows = true;
    update.SetThumb = true;
    return update;
}

void RecordListModel::KeyUp(bool shiftHeld) {
    if (!shiftHeld) Selecting = false;
}

RecordListUpdate RecordListModel::Scroll(RecordListScroll action, std::int32_t position,
                                         std::int32_t count) {
    RecordListUpdate update;
    update.ShowCursorBox = true;
    switch (action) {
    case RecordListScroll::LineUp:
        if (TopRow > 0) --TopRow;
        break;
    case RecordListScroll::LineDown:
        if (TopRow < count - kRecordListDataRows) ++TopRow;
        break;
    case RecordListScroll::PageUp:
        if (TopRow > 0) TopRow = std::max(TopRow - 24, 0);
        break;
    case RecordListScroll::PageDown:
        if (TopRow < count - 24) TopRow = std::min(TopRow + 24, count - kRecordListDataRows);
        break;
    case RecordListScroll::Thumb:
        TopRow = ScrollPosToRow(position, count);
        break;
    case RecordListScroll::EndScroll:
        update.SetThumb = true;
        return update;
    }
    // The scroll bar may already show its own idea of the position: always put it back.
    update.SetThumb = true;
    update.RedrawRows = true;
    return update;
}

RecordListUpdate RecordListModel::ButtonDown(RecordListPoint point) {
    ClearSelection();
    DragStart = point;
    Selecting = true;
    CursorRow = -1;
    RecordListUpdate update;
    update.RedrawRows = true;
    return update;
}

RecordListUpdate RecordListModel::MouseMove(RecordListPoint point,
                                            const RecordListGeometry& geometry,
                                            std::int32_t count) {
    if (!Selecting) return {};
    // The header row names the record above the first shown one; at the top that is record 1.
    const std::int32_t record = std::max(RecordUnderPoint(geometry, TopRow, point.y), 1);
    if (record > count) return {};
    RecordListUpdate redraw;
    redraw.RedrawRows = true;

    if (CursorRow == -1) {
        if (std::abs(point.y - DragStart.y) <= 2) return {};
        SelectionFirst = SelectionLast = CursorRow = record;
        return redraw;
    }
    if (point.y <= geometry.RowHeight) {
        if (TopRow <= 0) return {};
        --TopRow;
        if (SelectionExists() && TopRow < SelectionFirst)
            SelectionFirst = std::max(TopRow, 1);
        return redraw;
    }
    if (point.y >= geometry.Height) {
        if (TopRow >= count - 24) return {};
        ++TopRow;
        const std::int32_t lastShown = std::min(TopRow + kRecordListDataRows, count);
        if (SelectionExists() && lastShown > SelectionLast) SelectionLast = lastShown;
        return redraw;
    }
    if (record == CursorRow) return {};
    if (!SelectionExists()) {
        SelectionFirst = SelectionLast = record;
    } else if (record < SelectionFirst) {
        SelectionFirst = record;
    } else if (record > SelectionLast) {
        SelectionLast = record;
    } else if (point.y > DragStart.y) {
        SelectionFirst = record;
    } else if (point.y < DragStart.y) {
        SelectionLast = record;
    } else {
        return {};
    }
    CursorRow = record;
    DragStart = point;
    return redraw;
}

RecordListUpdate RecordListModel::ButtonUp(RecordListPoint point,
                                           const RecordListGeometry& geometry,
                                           std::int32_t count) {
    Selecting = false;
    DragStart = point;
    CursorRow = ClampCursor(RecordUnderPoint(geometry, TopRow, point.y), count);
    RecordListUpdate update;
    update.RedrawRows = true;
    return update;
}

}  // namespace karvelon
