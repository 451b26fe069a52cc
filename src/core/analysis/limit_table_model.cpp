#include "core/analysis/limit_table_model.h"

#include <algorithm>

namespace karvelon {

LimitTableGeometry ComputeLimitTableGeometry(int width, int height) {
    LimitTableGeometry g;
    g.Width = std::max(width, 0);
    g.Height = std::max(height, 0);
    g.GridWidth = std::max(g.Width - kLimitTableScrollStrip, 0);
    g.ImageWidth = std::max(g.Width - (kLimitTableScrollStrip - 1), 1);
    g.ImageHeight = g.Height + 1;

    g.ColWidth = g.GridWidth / kLimitTableColumns;
    g.ColSpare = g.GridWidth - kLimitTableColumns * g.ColWidth;

    constexpr int rows = kLimitTableDataRows + 1;
    g.RowHeight = g.Height / rows;
    g.RowSpare = g.Height - rows * g.RowHeight;
    g.RowTop[0] = 0;
    g.RowTop[1] = g.RowHeight + (g.RowSpare > 0 ? 1 : 0);
    for (int i = 0; i < kLimitTableDataRows; ++i)
        g.RowTop[i + 2] = g.RowTop[i + 1] + g.RowHeight + (i + 1 < g.RowSpare ? 1 : 0);
    return g;
}

void LimitTableModel::SetMaxHits(int picksPlusBonus) {
    p_ = std::clamp(picksPlusBonus, 0, kLimitTableMaxHits);
}

void LimitTableModel::SetPage(int page) {
    if (page >= 0 && page < kLimitTablePages) page_ = page;
}

void LimitTableModel::ClearCells() { cells_ = {}; }

void LimitTableModel::SetCell(int page, int hits, int methodSet, std::int32_t count) {
    if (page < 0 || page >= kLimitTablePages || hits < 0 || hits > kLimitTableMaxHits ||
        methodSet < 0 || methodSet >= kLimitTableColumns)
        return;
    cells_[page][hits][methodSet] = count;
}

std::int32_t LimitTableModel::Cell(int page, int hits, int methodSet) const {
    if (page < 0 || page >= kLimitTablePages || hits < 0 || hits > kLimitTableMaxHits ||
        methodSet < 0 || methodSet >= kLimitTableColumns)
        return 0;
    return cells_[page][hits][methodSet];
}

std::int32_t LimitTableModel::ScrollPosFor(std::int32_t top) const {
    return std::clamp<std::int32_t>(top, 0, p_ + 1);
}

std::int32_t LimitTableModel::ClampTop(std::int32_t position) const {
    return position < 8 ? position : p_ - 6;
}

void LimitTableModel::ClampTopForDraw() {
    TopRow = std::min<std::int32_t>(TopRow, p_ - 4);
    TopRow = std::max<std::int32_t>(TopRow, 0);
}

std::array<LimitTableRow, kLimitTableDataRows> LimitTableModel::Rows(bool focusBox) const {
    std::array<LimitTableRow, kLimitTableDataRows> rows;
    for (int i = 0; i < kLimitTableDataRows; ++i) {
        LimitTableRow& row = rows[i];
        row.CurrentBox = (Focused || focusBox) && i + TopRow + 1 == CurrentRow;
        const std::int32_t hits = p_ - TopRow - i;
        if (hits < 0 || hits > kLimitTableMaxHits) continue;
        row.Label = std::to_string(hits);
        for (int j = 1; j < kLimitTableColumns; ++j) {
            const std::int32_t count = cells_[page_][hits][j];
            if (count != 0) row.Counts[j] = std::to_string(count);
        }
    }
    return rows;
}

LimitTableUpdate LimitTableModel::Moved(bool showFocusBox) {
    LimitTableUpdate update;
    update.ScrollPos = ScrollPosFor(TopRow);
    update.Redraw = true;
    update.ShowFocusBox = showFocusBox;
    ClampTopForDraw();
    return update;
}

// The guards are the grid's own: Page Up, Page Down, Up and Down look at the top row, not the
// current one, so while the grid is scrolled to its top Up does nothing.
LimitTableUpdate LimitTableModel::KeyDown(LimitTableKey key, bool ctrl) {
    const std::int32_t lastTop = p_ - 6;
    switch (key) {
    case LimitTableKey::PageUp:
        if (TopRow == 0) return {};
        TopRow = 0;
        CurrentRow = 1;
        break;
    case LimitTableKey::PageDown: {
        if (TopRow == lastTop) return {};
        const std::int32_t c = std::min<std::int32_t>(CurrentRow + kLimitTableDataRows, p_);
        if (c > TopRow + 6) TopRow = c - 6;
        CurrentRow = c + 1;
        break;
    }
    case LimitTableKey::End:
        if (CurrentRow == p_ - 5) return {};
        if (ctrl) TopRow = lastTop;
        CurrentRow = TopRow + kLimitTableDataRows;
        break;
    case LimitTableKey::Home:
        if (CurrentRow == 1) return {};
        if (ctrl) TopRow = 0;
        CurrentRow = TopRow + 1;
        break;
    case LimitTableKey::Up:
        if (TopRow == 0) return {};
        CurrentRow = std::max<std::int32_t>(CurrentRow - 1, 1);
        if (CurrentRow - 1 < TopRow) TopRow = CurrentRow - 1;
        break;
    case LimitTableKey::Down:
        if (TopRow == lastTop) return {};
        CurrentRow = std::min<std::int32_t>(CurrentRow + 1, p_ + 1);
        if (CurrentRow > TopRow + kLimitTableDataRows) TopRow = CurrentRow - kLimitTableDataRows;
        break;
    case LimitTableKey::Other:
        return {};
    }
    return Moved(false);
}

LimitTableUpdate LimitTableModel::Scroll(LimitTableScroll action, std::int32_t position) {
    const std::int32_t lastTop = p_ - 6;
    switch (action) {
    case LimitTableScroll::LineUp:
        if (TopRow <= 0) return {};
        --TopRow;
        break;
    case LimitTableScroll::LineDown:
        if (TopRow >= lastTop) return {};
        ++TopRow;
        break;
    case LimitTableScroll::PageUp:
        if (TopRow <= 0) return {};
        TopRow = std::max<std::int32_t>(TopRow - 6, 0);
        break;
    case LimitTableScroll::PageDown:
        if (TopRow >= lastTop) return {};
        TopRow = std::min<std::int32_t>(TopRow + 6, lastTop);
        break;
    case LimitTableScroll::EndScroll: {
        LimitTableUpdate update;
        update.ScrollPos = ScrollPosFor(TopRow);
        return update;
    }
    case LimitTableScroll::Thumb:
        TopRow = ClampTop(position);
        break;
    }
    return Moved(true);
}

LimitTableUpdate LimitTableModel::Click(int y, const LimitTableGeometry& geometry) {
    // A control too low for a row marks no row (row 0 is never drawn current).
    CurrentRow = geometry.RowHeight > 0 ? y / geometry.RowHeight + TopRow : 0;
    LimitTableUpdate update;
    update.Redraw = true;
    ClampTopForDraw();
    return update;
}

}  // namespace karvelon
