// The grid's sizes and geometry: row heights and column widths, the fixed extents, where
// each cell lies in the window and which cell lies under a point.
#include "controls/grid/cgridctrl.h"

#include "controls/grid/cgridcell.h"

// --- Sizes ---------------------------------------------------------------------------------

int CGridCtrl::GetRowHeight(int nRow) const
{
    // A row outside 0..m_nRows-1 yields -1 instead of reading the array, so callers can probe any
    // index; a height of 0 marks a hidden row, which copy and paste skip.
    return nRow >= 0 && nRow < m_nRows ? m_arRowHeights[size_t(nRow)] : -1;
}

int CGridCtrl::GetColumnWidth(int nCol) const
{
    // As with rows: -1 for a column outside the grid. A width of 0 is a hidden column that copy
    // leaves out and paste steps over.
    return nCol >= 0 && nCol < m_nCols ? m_arColWidths[size_t(nCol)] : -1;
}

bool CGridCtrl::SetRowHeight(int nRow, int height)
{
    // Negative heights are refused, but 0 is accepted and hides the row.
    if (nRow < 0 || nRow >= m_nRows || height < 0)
        return false;
    m_arRowHeights.Set(size_t(nRow), height);
    // A changed height shifts the grid's total extent, so the scroll bars are recomputed after
    // every successful set.
    ResetScrollBars();
    return true;
}

bool CGridCtrl::SetColumnWidth(int nCol, int width)
{
    if (nCol < 0 || nCol >= m_nCols || width < 0)
        return false;
    m_arColWidths.Set(size_t(nCol), width);
    ResetScrollBars();
    return true;
}

int CGridCtrl::GetFixedRowHeight() const
{
    // Sum of the first m_nFixedRows heights; with no fixed rows it is 0, so scrolling rows start
    // at the viewport's top.
    int height = 0;
    for (int row = 0; row < m_nFixedRows; ++row)
        height += m_arRowHeights[size_t(row)];
    return height;
}

int CGridCtrl::GetFixedColumnWidth() const
{
    int width = 0;
    for (int col = 0; col < m_nFixedCols; ++col)
        width += m_arColWidths[size_t(col)];
    return width;
}

long CGridCtrl::GetVirtualHeight() const
{
    // Summed over every row, fixed ones included, and returned as long.
    return m_arRowHeights.Total();
}

long CGridCtrl::GetVirtualWidth() const
{
    return m_arColWidths.Total();
}

// --- Geometry ------------------------------------------------------------------------------

CCellID CGridCtrl::GetTopleftNonFixedCell(bool bForceRecalculation)
{
    // The cached cell is returned while valid unless a recalculation is forced, so it reflects the
    // scroll position and sizes as of its last computation.
    if (m_idTopLeftCell.IsValid() && !bForceRecalculation)
        return m_idTopLeftCell;
    // The first non-fixed row that starts at or below the scroll position, but not past the
    // last row. The sizes find it from their last answer, not from row 0: a row inserted
    // while the view stands far down costs no walk over the rows above the view.
    const auto firstShown = [](const CGridSizes& sizes, int fixed, int count, long start) {
        // The upper bound never drops below the first non-fixed index: with 1 row that is fixed,
        // it is qMax(0, 1) = 1, one past the last row.
        return int(sizes.IndexAt(start, size_t(fixed), size_t(qMax(count - 1, fixed))));
    };
    // The offset looked up counts the fixed extent: fixed rows of 20 px scrolled by 100 look for
    // the row at 120.
    m_idTopLeftCell = CCellID(firstShown(m_arRowHeights, m_nFixedRows, m_nRows,
                                         GetFixedRowHeight() + GetScrollPos32(Qt::Vertical)),
                              firstShown(m_arColWidths, m_nFixedCols, m_nCols,
                                         GetFixedColumnWidth() + GetScrollPos32(Qt::Horizontal)));
    return m_idTopLeftCell;
}

CCellRange CGridCtrl::GetVisibleNonFixedCellRange(QRect* pRect, bool bForceRecalculation)
{
    const QSize client = viewport()->size();
    const CCellID topLeft = GetTopleftNonFixedCell(bForceRecalculation);

    int bottom = GetFixedRowHeight();
    int maxRow = topLeft.row;
    // Rows are added from the top-left until the viewport's height is reached. With fixed rows of
    // 20 px, rows of 30 and a viewport of 100, three rows give 110, so the third is the last row
    // and is partly visible; bottom is clamped to 100.
    for (int row = topLeft.row; row < m_nRows; ++row) {
        maxRow = row;
        bottom += GetRowHeight(row);
        if (bottom >= client.height()) {
            bottom = client.height();
            break;
        }
    }
    // With no scrolling rows the loop never runs, and this brings maxRow back inside the grid.
    maxRow = qMin(maxRow, m_nRows - 1);

    int right = GetFixedColumnWidth();
    int maxCol = topLeft.col;
    for (int col = topLeft.col; col < m_nCols; ++col) {
        maxCol = col;
        right += GetColumnWidth(col);
        if (right >= client.width()) {
            right = client.width();
            break;
        }
    }
    maxCol = qMin(maxCol, m_nCols - 1);
    if (pRect)
        *pRect = QRect(QPoint(0, 0), QPoint(right, bottom));
    return {topLeft.row, topLeft.col, maxRow, maxCol};
}

bool CGridCtrl::GetCellOrigin(int nRow, int nCol, QPoint* p)
{
    if (!IsValid(nRow, nCol) || !p)
        return false;
    const CCellID topLeft = GetTopleftNonFixedCell();
    // Scrolling cells above or left of the view have no origin; fixed cells always have one, as
    // they do not scroll.
    if ((nRow >= m_nFixedRows && nRow < topLeft.row) ||
        (nCol >= m_nFixedCols && nCol < topLeft.col))
        return false;
    int x = 0;
    // Fixed columns are measured from the left edge. Scrolling columns are measured from the end
    // of the fixed area, starting at the top-left column, so widths scrolled off are not counted.
    if (nCol < m_nFixedCols) {
        for (int col = 0; col < nCol; ++col)
            x += m_arColWidths[size_t(col)];
    } else {
        x = GetFixedColumnWidth();
        for (int col = topLeft.col; col < nCol; ++col)
            x += m_arColWidths[size_t(col)];
    }
    int y = 0;
    if (nRow < m_nFixedRows) {
        for (int row = 0; row < nRow; ++row)
            y += m_arRowHeights[size_t(row)];
    } else {
        y = GetFixedRowHeight();
        for (int row = topLeft.row; row < nRow; ++row)
            y += m_arRowHeights[size_t(row)];
    }
    *p = QPoint(x, y);
    return true;
}

bool CGridCtrl::GetCellRect(int nRow, int nCol, QRect* pRect)
{
    QPoint origin;
    if (!pRect || !GetCellOrigin(nRow, nCol, &origin))
        return false;
    *pRect = QRect(origin, QSize(GetColumnWidth(nCol), GetRowHeight(nRow)));
    return true;
}

bool CGridCtrl::GetTextRect(int nRow, int nCol, QRect* pRect)
{
    CGridCellBase* cell = GetCell(nRow, nCol);
    if (!cell || !GetCellRect(nRow, nCol, pRect))
        return false;
    // The cell narrows the rectangle to its own text area.
    return cell->GetTextRect(pRect);
}

CCellID CGridCtrl::GetCellFromPt(QPoint point, bool bAllowFixedCellCheck)
{
    const CCellID topLeft = GetTopleftNonFixedCell();
    CCellID cell;
    const int fixedWidth = GetFixedColumnWidth();
    // A point left of the viewport gives column -1. So does a point over fixed columns when fixed
    // cells were not asked for.
    if (point.x() < 0 || (!bAllowFixedCellCheck && point.x() < fixedWidth)) {
        cell.col = -1;
    } else if (point.x() < fixedWidth) {
        int x = 0;
        int col = 0;
        for (; col < m_nFixedCols; ++col) {
            x += GetColumnWidth(col);
            // The strict comparison puts a point on a boundary in the next cell: with widths 50
            // and 50, x = 50 gives column 1.
            if (x > point.x())
                break;
        }
        cell.col = col < m_nFixedCols ? col : -1;
    } else {
        int x = fixedWidth;
        int col = topLeft.col;
        for (; col < m_nCols; ++col) {
            x += GetColumnWidth(col);
            if (x > point.x())
                break;
        }
        // A point right of the last column gives -1.
        cell.col = col < m_nCols ? col : -1;
    }
    const int fixedHeight = GetFixedRowHeight();
    if (point.y() < 0 || (!bAllowFixedCellCheck && point.y() < fixedHeight)) {
        cell.row = -1;
    } else if (point.y() < fixedHeight) {
        int y = 0;
        int row = 0;
        for (; row < m_nFixedRows; ++row) {
            y += GetRowHeight(row);
            if (y > point.y())
                break;
        }
        cell.row = row < m_nFixedRows ? row : -1;
    } else {
        int y = fixedHeight;
        int row = topLeft.row;
        for (; row < m_nRows; ++row) {
            y += GetRowHeight(row);
            if (y > point.y())
                break;
        }
        cell.row = row < m_nRows ? row : -1;
    }
    return cell;
}

bool CGridCtrl::IsCellVisible(int nRow, int nCol)
{
    if (!IsValid(nRow, nCol))
        return false;
    const CCellID topLeft = GetTopleftNonFixedCell();
    if ((nRow >= m_nFixedRows && nRow < topLeft.row) ||
        (nCol >= m_nFixedCols && nCol < topLeft.col))
        return false;
    // Cells past the last visible row or column need not be walked to.
    const CCellRange visible = GetVisibleNonFixedCellRange();
    // A cheap range test that saves summing sizes for cells far past the view.
    if (nRow > visible.maxRow || nCol > visible.maxCol)
        return false;
    QPoint origin;
    if (!GetCellOrigin(nRow, nCol, &origin))
        return false;
    // An origin inside the viewport means the cell is at least partly shown.
    return origin.x() < viewport()->width() && origin.y() < viewport()->height();
}

bool CGridCtrl::IsCellEditable(const CCellID& cell) const
{
    // Both the grid-wide flag and the cell's read-only state must allow editing.
    return IsValid(cell) && m_bEditable && !(GetItemState(cell.row, cell.col) & GvisReadOnly);
}

bool CGridCtrl::IsCellSelected(int nRow, int nCol) const
{
    if (!m_bEnableSelection)
        return false;
    // In virtual mode, selection is looked up in m_SelectedCellMap. Otherwise the cell's own flag
    // decides, and a missing cell counts as unselected.
    if (m_bVirtualMode)
        return m_SelectedCellMap.contains(SelectionKey(nRow, nCol));
    const CGridCellBase* cell = GetCell(nRow, nCol);
    return cell && cell->IsSelected();
}
