// The grid's focus cell and selection, auto-sizing of rows and columns, and sorting.
#include "controls/grid/cgridctrl.h"

#include "controls/grid/cgridcellmultiline.h"

#include <QApplication>
#include <QScopeGuard>

#include <utility>

namespace {

// A selection change that visits more cells than this shows the wait cursor while it runs;
// a smaller one is over before a cursor could be seen to change.
constexpr qint64 kWaitCursorCells = 100000;

} // namespace

// Packs the row into the high 32 bits and the column into the low 32, so every pair of ints gets
// its own key: row 2, column 5 gives 0x0000000200000005, and -1 becomes 0xFFFFFFFF in its half.
quint64 CGridCtrl::SelectionKey(int nRow, int nCol)
{
    return (quint64(quint32(nRow)) << 32) | quint32(nCol);
}

// --- Focus ---------------------------------------------------------------------------------

void CGridCtrl::SetFocusRedraw(const CCellID& cell, bool bFocus)
{
    // Cells that fail IsValid are skipped, such as the "no focus" cell (-1, -1), so callers can
    // pass the old or new focus without checking it first.
    if (!IsValid(cell))
        return;
    const quint32 state = GetItemState(cell.row, cell.col);
    SetItemState(cell.row, cell.col, bFocus ? state | GvisFocused : state & ~GvisFocused);
    RedrawCell(cell.row, cell.col);
}

// Returns the focus cell from before the call, whether or not the focus moved.
CCellID CGridCtrl::SetFocusCell(int nRow, int nCol)
{
    const CCellID prev = m_idCurrentCell;
    CCellID cell(nRow, nCol);
    if (cell == prev)
        return prev;
    // A row or column inside the fixed headings moves to the first non-fixed one: with 2 fixed
    // rows, row 0 becomes row 2. A value of -1 is left alone.
    if (cell.row != -1 && cell.row < m_nFixedRows)
        cell.row = m_nFixedRows;
    if (cell.col != -1 && cell.col < m_nFixedCols)
        cell.col = m_nFixedCols;
    // The focus is a cell of the table or none; a cell outside would be read later.
    const bool none = cell.row == -1 && cell.col == -1;
    if (!none && !IsValid(cell))
        return prev;
    // Checked again because moving a cell out of the headings can turn it into the cell that
    // already has the focus.
    if (cell == prev)
        return prev;

    // The old cell loses its focus flag before m_idCurrentCell changes, so at most one cell
    // carries GvisFocused at a time.
    SetFocusRedraw(prev, false);
    m_idCurrentCell = cell;
    SetFocusRedraw(cell, true);
    if (m_bTrackFocusCell) {
        // The headings of the focus row and column are drawn sunken: redraw the old and
        // new ones.
        if (prev.col != cell.col) {
            for (int row = 0; row < m_nFixedRows; ++row) {
                RedrawCell(row, prev.col);
                RedrawCell(row, cell.col);
            }
        }
        if (prev.row != cell.row) {
            for (int col = 0; col < m_nFixedCols; ++col) {
                RedrawCell(prev.row, col);
                RedrawCell(cell.row, col);
            }
        }
    }
    return prev;
}

// --- Selection -----------------------------------------------------------------------------

void CGridCtrl::SetSelectedRange(const CCellRange& range, bool bForceRepaint, bool bSelectCells)
{
    SetSelectedRange(range.minRow, range.minCol, range.maxRow, range.maxCol, bForceRepaint,
                     bSelectCells);
}

void CGridCtrl::SetSelectedRange(int nMinRow, int nMinCol, int nMaxRow, int nMaxCol,
                                 bool bForceRepaint, bool bSelectCells)
{
    (void)bForceRepaint; // cells are repainted with the next paint either way
    if (!m_bEnableSelection)
        return;
    if (nMinRow >= 0 && nMinRow < m_nFixedRows)
        nMinRow = m_nFixedRows;
    if (nMaxRow >= 0 && nMaxRow < m_nFixedRows)
        nMaxRow = m_nFixedRows;
    if (nMinCol >= 0 && nMinCol < m_nFixedCols)
        nMinCol = m_nFixedCols;
    if (nMaxCol >= 0 && nMaxCol < m_nFixedCols)
        nMaxCol = m_nFixedCols;
    // Estimates the cells this call visits: the cleared and kept selections plus the area of the
    // range after it is cut to the table. For example, 1000 rows by 200 columns is 200000 cells,
    // which is over the limit. The multiplication is done in qint64 so large tables cannot
    // overflow an int, and qMax(0, ...) counts an empty range as zero.
    qint64 work = bSelectCells ? m_SelectedCellMap.size() + m_PrevSelectedCellMap.size() : 0;
    if (nMinRow >= 0 && nMinCol >= 0)
        work += qint64(qMax(0, qMin(nMaxRow, m_nRows - 1) - nMinRow + 1)) *
                qMax(0, qMin(nMaxCol, m_nCols - 1) - nMinCol + 1);
    const bool wait = work > kWaitCursorCells;
    if (wait)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    // The guard restores the cursor on every way out of the function, including the early returns
    // below.
    const auto restore = qScopeGuard([wait] {
        if (wait)
            QApplication::restoreOverrideCursor();
    });
    bool changed = false;

    if (bSelectCells) {
        // The member is swapped out for an empty hash. The loop walks the local copy, and the
        // member starts the new selection empty.
        const QHash<quint64, CCellID> selected = std::exchange(m_SelectedCellMap, {});
        for (const CCellID& cell : selected) {
            if (!IsValid(cell))
                continue;
            SetItemState(cell.row, cell.col, GetItemState(cell.row, cell.col) & ~GvisSelected);
            changed = true;
        }
        // Cells kept from before a Ctrl-click join the new selection, as long as they are
        // still in the table.
        const bool allBounds = nMinRow >= 0 && nMinCol >= 0 && nMaxRow >= 0 && nMaxCol >= 0;
        // No kept cells are added in single-row list mode, or when any bound is negative, as with
        // the all -1 call from ResetSelectedRange.
        if (!(m_bListMode && m_bSingleRowSelection) && allBounds) {
            for (const CCellID& cell : std::as_const(m_PrevSelectedCellMap)) {
                if (!IsValid(cell) || IsCellFixed(cell.row, cell.col))
                    continue;
                SetItemState(cell.row, cell.col, GetItemState(cell.row, cell.col) | GvisSelected);
                changed = true;
            }
        }
    }

    if (nMinRow >= 0 && nMinCol >= 0) {
        const int maxRow = qMin(nMaxRow, m_nRows - 1);
        const int maxCol = qMin(nMaxCol, m_nCols - 1);
        for (int row = nMinRow; row <= maxRow; ++row) {
            for (int col = nMinCol; col <= maxCol; ++col) {
                const quint32 state = GetItemState(row, col);
                // In virtual mode a cell's selection is read from m_SelectedCellMap, looked up by
                // SelectionKey, rather than from the cell's state flags.
                const bool isSelected = m_bVirtualMode
                                            ? m_SelectedCellMap.contains(SelectionKey(row, col))
                                            : (state & GvisSelected);
                // Only cells whose flag must change are written. With bSelectCells false the range
                // is deselected and the rest of the selection stays as it is.
                if (bSelectCells && !isSelected)
                    SetItemState(row, col, state | GvisSelected);
                else if (!bSelectCells && isSelected)
                    SetItemState(row, col, state & ~GvisSelected);
                else
                    continue;
                changed = true;
            }
        }
    }
    // Refresh runs only when at least one cell's state was written.
    if (changed)
        Refresh();
}

// With nothing selected, the range is inverted: its minimums (m_nRows, m_nCols) are above its
// maximums (-1). Otherwise the range is the bounding box of the selected cells, so (3,4) and (5,2)
// give rows 3..5 and columns 2..4.
CCellRange CGridCtrl::GetSelectedCellRange() const
{
    if (m_SelectedCellMap.isEmpty())
        return {m_nRows, m_nCols, -1, -1};
    CCellRange range(m_nRows, m_nCols, -1, -1);
    for (const CCellID& cell : m_SelectedCellMap) {
        range.minRow = qMin(range.minRow, cell.row);
        range.minCol = qMin(range.minCol, cell.col);
        range.maxRow = qMax(range.maxRow, cell.row);
        range.maxCol = qMax(range.maxCol, cell.col);
    }
    return range;
}

void CGridCtrl::ResetSelectedRange()
{
    // The kept Ctrl-click cells are dropped first so that the clearing call below cannot add them
    // back.
    m_PrevSelectedCellMap.clear();
    SetSelectedRange(-1, -1, -1, -1, false, true);
    SetFocusCell(-1, -1);
}

void CGridCtrl::SelectAllCells()
{
    if (!m_bEnableSelection)
        return;
    // Selects every non-fixed cell, from the first non-fixed row and column to the last row and
    // column.
    SetSelectedRange(m_nFixedRows, m_nFixedCols, m_nRows - 1, m_nCols - 1);
}

void CGridCtrl::SelectCells(CCellID currentCell, bool bForceRedraw, bool bSelectCells)
{
    if (!m_bEnableSelection || !IsValid(currentCell) ||
        IsCellFixed(currentCell.row, currentCell.col))
        return;
    // The anchor is the cell where the selection started. Without a valid anchor, only the current
    // cell is selected. For example, anchor (3,5) and current cell (1,7) select rows 1..3 and
    // columns 5..7.
    const CCellID start = IsValid(m_SelectionStartCell) ? m_SelectionStartCell : currentCell;
    SetSelectedRange(qMin(start.row, currentCell.row), qMin(start.col, currentCell.col),
                     qMax(start.row, currentCell.row), qMax(start.col, currentCell.col),
                     bForceRedraw, bSelectCells);
}

void CGridCtrl::SelectRows(CCellID currentCell, bool bForceRedraw, bool bSelectCells)
{
    if (!m_bEnableSelection || !IsValid(currentCell) || currentCell.row < m_nFixedRows)
        return;
    const int startRow = IsValid(m_SelectionStartCell) ? m_SelectionStartCell.row
                                                       : currentCell.row;
    // Rows always span every non-fixed column. In single-row list mode, only the current row is
    // selected and the anchor is ignored.
    if (m_bListMode && m_bSingleRowSelection)
        SetSelectedRange(currentCell.row, m_nFixedCols, currentCell.row, m_nCols - 1,
                         bForceRedraw, bSelectCells);
    else
        SetSelectedRange(qMin(startRow, currentCell.row), m_nFixedCols,
                         qMax(startRow, currentCell.row), m_nCols - 1, bForceRedraw,
                         bSelectCells);
}

void CGridCtrl::SelectColumns(CCellID currentCell, bool bForceRedraw, bool bSelectCells)
{
    if (!m_bEnableSelection || !IsValid(currentCell) || currentCell.col < m_nFixedCols)
        return;
    const int startCol = IsValid(m_SelectionStartCell) ? m_SelectionStartCell.col
                                                       : currentCell.col;
    // With single-column selection, only the current column is selected, from the first non-fixed
    // row to the last row.
    if (m_bSingleColSelection)
        SetSelectedRange(m_nFixedRows, currentCell.col, m_nRows - 1, currentCell.col,
                         bForceRedraw, bSelectCells);
    else
        SetSelectedRange(m_nFixedRows, qMin(startCol, currentCell.col), m_nRows - 1,
                         qMax(startCol, currentCell.col), bForceRedraw, bSelectCells);
}

void CGridCtrl::OnSelecting(const CCellID& currentCell)
{
    if (!m_bEnableSelection)
        return;
    // The mouse mode decides the shape of the selection. Modes not listed here leave the selection
    // unchanged.
    switch (m_MouseMode) {
    case MouseSelectAll:
        SelectAllCells();
        break;
    case MouseSelectCol:
        SelectColumns(currentCell, false);
        break;
    case MouseSelectRow:
        SelectRows(currentCell, false);
        break;
    case MouseSelectCells:
        SelectCells(currentCell, false);
        break;
    default:
        break;
    }
}

// --- Auto-sizing ---------------------------------------------------------------------------

namespace {

QSize ExtentOf(CGridCellBase* cell, int columnWidth)
{
    // A multi-line cell is measured with its words wrapped at the column's current width; every
    // other cell reports its own extent.
    if (auto* multi = dynamic_cast<CGridCellMultiLine*>(cell))
        return multi->GetCellExtentMultiLine(columnWidth);
    return cell->GetCellExtent();
}

// A row's height needs no cell's width: only a multi-line cell, which wraps its words at
// the column's width, is laid out.
int HeightOf(CGridCellBase* cell, int columnWidth)
{
    if (auto* multi = dynamic_cast<CGridCellMultiLine*>(cell))
        return multi->GetCellExtentMultiLine(columnWidth).height();
    return cell->GetCellHeight();
}

} // namespace

bool CGridCtrl::AutoSizeColumn(int nCol, int nAutoSizeStyle, bool bResetScroll)
{
    // Returns false for a column outside the table or a hidden one (width 0), so auto-sizing never
    // shows a hidden column.
    if (nCol < 0 || nCol >= m_nCols || GetColumnWidth(nCol) == 0)
        return false;
    // A style of 0 uses the grid's default column style.
    const int style = nAutoSizeStyle ? nAutoSizeStyle : m_nAutoSizeColumnStyle;
    // GvsHeader starts at row 0, so the fixed rows are measured. GvsData ends at the last row.
    // With 1 fixed row and 10 rows, header only measures row 0, data only measures rows 1..9, and
    // both measure rows 0..9.
    const int startRow = (style & GvsHeader) ? 0 : m_nFixedRows;
    const int endRow = (style & GvsData) ? m_nRows - 1 : m_nFixedRows - 1;
    // In virtual mode this tells the data source which cells are about to be read. The default
    // range sent afterwards ends that hint.
    SendCacheHint(CCellRange(startRow, nCol, endRow, nCol));
    int width = 0;
    for (int row = startRow; row <= endRow; ++row)
        if (CGridCellBase* cell = GetCell(row, nCol))
            width = qMax(width, ExtentOf(cell, GetColumnWidth(nCol)).width());
    m_arColWidths.Set(size_t(nCol), width);
    SendCacheHint(CCellRange());
    // Passing false lets a caller that sizes many columns reset the scroll bars once at the end.
    if (bResetScroll)
        ResetScrollBars();
    return true;
}

bool CGridCtrl::AutoSizeRow(int nRow, bool bResetScroll)
{
    if (nRow < 0 || nRow >= m_nRows || GetRowHeight(nRow) == 0)
        return false;
    SendCacheHint(CCellRange(nRow, 0, nRow, m_nCols - 1));
    int height = 0;
    // Every column is asked, each using its own width to wrap multi-line text.
    for (int col = 0; col < m_nCols; ++col)
        if (CGridCellBase* cell = GetCell(nRow, col))
            height = qMax(height, HeightOf(cell, GetColumnWidth(col)));
    m_arRowHeights.Set(size_t(nRow), height);
    SendCacheHint(CCellRange());
    if (bResetScroll)
        ResetScrollBars();
    return true;
}

void CGridCtrl::AutoSizeRows()
{
    // Hidden rows are skipped so they stay hidden. The scroll bars are reset once after all rows
    // are sized.
    for (int row = 0; row < m_nRows; ++row)
        if (GetRowHeight(row) > 0)
            AutoSizeRow(row, false);
    ResetScrollBars();
}

// --- Sorting -------------------------------------------------------------------------------

int CGridCtrl::CompareTextItems(const CGridCellBase* a, const CGridCellBase* b, qintptr)
{
    // A missing cell compares as empty text. The comparison is case-sensitive and returns a
    // negative, zero or positive value.
    const QString textA = a ? a->GetText() : QString();
    const QString textB = b ? b->GetText() : QString();
    return QString::compare(textA, textB, Qt::CaseSensitive);
}

bool CGridCtrl::SortTextItems(int nCol, bool bAscending, qintptr data)
{
    if (nCol < 0 || nCol >= m_nCols)
        return false;
    // The heading cell in row 0 of both the old and the new sort column is invalidated, so both
    // are drawn again.
    if (m_nSortColumn >= 0)
        InvalidateCellRect(0, m_nSortColumn);
    m_nSortColumn = nCol;
    InvalidateCellRect(0, nCol);
    m_bAscending = bAscending;
    // The selection and focus are cleared because the rows are about to move under them.
    ResetSelectedRange();
    const CompareFunction compare = m_pfnCompare ? m_pfnCompare : &CGridCtrl::CompareTextItems;
    // A compare function set on the grid takes the place of the text comparison. Only rows below
    // the fixed ones are sorted.
    return SortItems(compare, nCol, bAscending, data, m_nFixedRows, -1);
}

bool CGridCtrl::SortItems(const CompareFunction& compare, int nCol, bool bAscending,
                          qintptr data, int low, int high)
{
    // Virtual mode is refused because the rows are then not kept in m_RowData to be moved.
    if (nCol < 0 || nCol >= m_nCols || m_bVirtualMode || !compare)
        return false;
    // A high of -1 means the last row. Both bounds are then cut to the table.
    if (high == -1)
        high = m_nRows - 1;
    low = qMax(low, 0);
    high = qMin(high, m_nRows - 1);
    // Rows from `low` on may change places: their editors end first, on the cells they
    // were opened on.
    EndEditorsOutside(low, m_nCols);
    // Multiplying by -1 reverses every comparison, so the same loop sorts in descending order.
    const int sign = bAscending ? 1 : -1;
    auto cell = [&](int row) { return m_RowData[size_t(row)][size_t(nCol)].get(); };
    auto order = [&](const CGridCellBase* a, const CGridCellBase* b) {
        return sign * compare(a, b, data);
    };
    // Quicksort on the middle cell; the smaller side is sorted first so that the depth
    // stays small whatever the order of the rows.
    std::vector<std::pair<int, int>> pending{{low, high}};
    while (!pending.empty()) {
        auto [lowBound, highBound] = pending.back();
        pending.pop_back();
        if (highBound <= lowBound)
            continue;
        // The pivot is the cell object held by its row, not a row index, so it stays the same
        // while rows are swapped around it.
        const CGridCellBase* pivot = cell((lowBound + highBound) / 2);
        int lo = lowBound;
        int hi = highBound;
        while (lo <= hi) {
            // The scans stop at the range's ends, so lo and hi never leave the rows being sorted.
            while (lo < highBound && order(cell(lo), pivot) < 0)
                ++lo;
            while (hi > lowBound && order(cell(hi), pivot) > 0)
                --hi;
            if (lo <= hi) {
                // Rows that compare equal are not swapped. Each swap moves the row height along
                // with the row, so every row keeps its own height.
                if (order(cell(lo), cell(hi)) != 0) {
                    std::swap(m_RowData[size_t(lo)], m_RowData[size_t(hi)]);
                    m_arRowHeights.Swap(size_t(lo), size_t(hi));
                }
                ++lo;
                --hi;
            }
        }
        std::pair<int, int> left{lowBound, hi};
        std::pair<int, int> right{lo, highBound};
        if (left.second - left.first > right.second - right.first)
            std::swap(left, right);
        // The larger side is pushed first so the smaller one is popped next. This keeps the
        // pending list at about log2 of the row count.
        pending.push_back(right);
        pending.push_back(left);
    }
    Refresh();
    return true;
}

void CGridCtrl::SendCacheHint(const CCellRange& range)
{
    // Only a virtual grid has a data source to warn, so other grids send nothing.
    if (!m_bVirtualMode)
        return;
    NM_GRIDVIEW hint;
    hint.code = GvnOdCacheHint;
    hint.range = range;
    emit Notify(&hint);
}
