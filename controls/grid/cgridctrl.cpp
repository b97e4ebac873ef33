// The grid's construction, options and cell storage: counts, fixed rows and columns, row
// heights and column widths, item attributes, and where each cell lies in the window.
#include "controls/grid/cgridctrl.h"

#include "controls/grid/cgridcell.h"
#include "controls/grid/ctitletip.h"

#include <QApplication>
#include <QGuiApplication>

#include <new>

// The cell factory starts as CGridCell's, so cells built by CreateCell are CGridCells until
// SetDefaultCellType supplies another factory. The four default cells, the one reusable virtual
// cell and the title tip are owned through unique pointers and live exactly as long as the grid.
CGridCtrl::CGridCtrl(int nRows, int nCols, int nFixedRows, int nFixedCols, QWidget* parent)
    : QAbstractScrollArea(parent), m_CellFactory(&CGridCell::CreateObject),
      m_cellDefault(std::make_unique<CGridDefaultCell>()),
      m_cellFixedColDef(std::make_unique<CGridDefaultCell>()),
      m_cellFixedRowDef(std::make_unique<CGridDefaultCell>()),
      m_cellFixedRowColDef(std::make_unique<CGridDefaultCell>()),
      m_pVirtualCell(std::make_unique<CGridCell>()),
      m_TitleTip(std::make_unique<CTitleTip>(viewport())),
      m_strPrintAppTitle(QGuiApplication::applicationDisplayName())
{
    setObjectName(QStringLiteral("GridCtrlWnd"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    // Focus given to the viewport passes on to the grid itself, the widget that holds the strong
    // focus policy and input method support.
    viewport()->setFocusProxy(this);
    // The viewport receives mouse move events even when no button is held.
    viewport()->setMouseTracking(true);
    viewport()->setAcceptDrops(true);
    viewport()->setAutoFillBackground(false);
    setFrameShape(QFrame::StyledPanel);
    // The palette colours must be read before the grid background and the default cells are set
    // from them below.
    ReadSystemColours();
    m_crGridBkColour = m_crShadow;
    m_autoScrollTimer.setInterval(kAutoScrollInterval);
    connect(&m_autoScrollTimer, &QTimer::timeout, this, &CGridCtrl::OnTimer);
    // The default cells are set up before any count is set: SetRowCount and SetColumnCount read
    // their sizes from m_cellDefault, and CreateCell takes each new cell's format from a default
    // cell.
    SetupDefaultCells();
    // Rows and columns are made before the fixed counts are set, so SetFixedRowCount and
    // SetFixedColumnCount find stored cells to give fixed bits to.
    SetRowCount(nRows);
    SetColumnCount(nCols);
    SetFixedRowCount(nFixedRows);
    SetFixedColumnCount(nFixedCols);
    // Whatever the count setters did, the grid starts with no selection and no earlier selection.
    m_SelectedCellMap.clear();
    m_PrevSelectedCellMap.clear();
}

CGridCtrl::~CGridCtrl()
{
    // Every open editor ends while the grid is whole: one left to the window's teardown would
    // report its text to a grid that is already gone. Then the cells go; the title tip is a
    // member and goes with the grid. What the grid put on the clipboard stays there (the
    // clipboard holds its own copy).
    EndEditorsOutside(0, 0);
    // Drawing is switched off before DeleteAllItems, so its teardown runs with the grid marked as
    // not drawable.
    m_bAllowDraw = false;
    DeleteAllItems();
}

bool CGridCtrl::Create(const QRect& rect, QWidget* parent, int id)
{
    setParent(parent);
    setGeometry(rect);
    // The id is kept as the idFrom of every display-info request VirtualCell sends.
    m_nID = id;
    // The row heights and column widths are filled from the default cell's size as it stands now,
    // including any change made to it since construction.
    m_arRowHeights.Fill(m_cellDefault->GetHeight());
    m_arColWidths.Fill(m_cellDefault->GetWidth());
    ResetScrollBars();
    // Always true.
    return true;
}

void CGridCtrl::ReadSystemColours()
{
    // Only the colours are read. The default cells and the grid background keep what they were
    // given until SetupDefaultCells or a colour setter runs again.
    const QPalette pal = palette();
    m_crWindowText = pal.color(QPalette::WindowText);
    m_crWindowColour = pal.color(QPalette::Base);
    m_cr3DFace = pal.color(QPalette::Button);
    m_crShadow = pal.color(QPalette::Mid);
}

void CGridCtrl::SetupDefaultCells()
{
    // All four default cells point at this grid and take the window text colour. Each starts with
    // the button-face background.
    for (CGridDefaultCell* cell : {m_cellDefault.get(), m_cellFixedColDef.get(),
                                   m_cellFixedRowDef.get(), m_cellFixedRowColDef.get()}) {
        cell->SetGrid(this);
        cell->SetTextClr(m_crWindowText);
        cell->SetBackClr(m_cr3DFace);
    }
    // Only the plain default cell is switched to the palette's Base colour, so fixed cells and
    // ordinary cells differ in background.
    m_cellDefault->SetBackClr(m_crWindowColour);
}

// --- Options --------------------------------------------------------------------------------

void CGridCtrl::SetGridLines(int nWhichLines)
{
    // The value is stored unchecked; the change shows once Refresh runs.
    m_nGridLines = nWhichLines;
    Refresh();
}

void CGridCtrl::SetGridLineColor(const QColor& colour)
{
    m_crGridLineColour = colour;
    Refresh();
}

void CGridCtrl::SetGridBkColor(const QColor& colour)
{
    m_crGridBkColour = colour;
    Refresh();
}

void CGridCtrl::SetListMode(bool bEnableListMode)
{
    // The selection made under the old mode is cleared before the mode changes.
    ResetSelectedRange();
    m_bListMode = bEnableListMode;
    Refresh();
}

void CGridCtrl::EnableSelection(bool bEnable)
{
    // ResetSelectedRange runs once under the old flag and once under the new one.
    ResetSelectedRange();
    m_bEnableSelection = bEnable;
    ResetSelectedRange();
}

void CGridCtrl::SetVirtualMode(bool bVirtual)
{
    // Non-virtual grids keep a stored row for each counted row, and virtual grids keep none.
    // Deleting everything first keeps m_RowData in step with the counts, which GetCell relies on
    // when it indexes m_RowData.
    DeleteAllItems();
    m_bVirtualMode = bVirtual;
}

void CGridCtrl::SetCallbackFunc(DispInfoCallback callback, qintptr lParam)
{
    // When a callback is set, VirtualCell calls it and never emits GetDispInfo.
    m_pfnCallback = std::move(callback);
    m_lParam = lParam;
}

void CGridCtrl::SetImageList(const QList<QPixmap>& images)
{
    m_imageList = images;
    Refresh();
}

void CGridCtrl::SetDefaultCellType(CGridCellFactory factory)
{
    // An empty function is ignored and the current factory stays. Only cells created afterwards
    // come from the new factory.
    if (factory)
        m_CellFactory = std::move(factory);
}

void CGridCtrl::SetModified(bool bModified, int nRow, int nCol)
{
    // A change anywhere may put the sorted column out of order: its arrow goes.
    if (nCol < 0 || nCol == m_nSortColumn) {
        // The header cell of the old sort column, in row 0, is repainted so its arrow disappears.
        if (m_nSortColumn >= 0)
            InvalidateCellRect(0, m_nSortColumn);
        m_nSortColumn = -1;
    }
    // For one cell, only a stored cell takes the modified bit. Setting the bit also marks the grid
    // modified. Clearing it leaves the grid flag as it was: SetModified(false, 2, 3) on a modified
    // grid clears that cell alone.
    if (nRow >= 0 && nCol >= 0) {
        if (CGridCellBase* cell = GetCell(nRow, nCol); cell && !m_bVirtualMode) {
            if (bModified) {
                cell->SetState(cell->GetState() | GvisModified);
                m_bModified = true;
            } else {
                cell->SetState(cell->GetState() & ~GvisModified);
            }
        }
    } else {
        // With no cell given, only the grid-wide flag is set here.
        m_bModified = bModified;
    }
    // Whenever the grid-wide flag ends up false, every stored cell loses its modified bit too.
    if (!m_bModified && !m_bVirtualMode) {
        for (CellRow& row : m_RowData)
            for (auto& cell : row)
                if (cell)
                    cell->SetState(cell->GetState() & ~GvisModified);
    }
}

bool CGridCtrl::GetModified(int nRow, int nCol) const
{
    // In virtual mode, the cell's state is what the display-info callback returned, so the bit
    // shows only if the callback sets it.
    if (nRow >= 0 && nCol >= 0) {
        const CGridCellBase* cell = GetCell(nRow, nCol);
        return cell && (cell->GetState() & GvisModified);
    }
    return m_bModified;
}

void CGridCtrl::AllowDraw(bool bAllow, bool bResetScrollBars)
{
    // Only a switch from off to on repaints. Turning drawing off, or on when it is already on,
    // changes the flag alone.
    const bool wasAllowed = m_bAllowDraw;
    m_bAllowDraw = bAllow;
    if (bAllow && !wasAllowed) {
        if (bResetScrollBars)
            ResetScrollBars();
        Refresh();
    }
}

// --- Cells ---------------------------------------------------------------------------------

bool CGridCtrl::IsValid(int nRow, int nCol) const
{
    // Zero-based and bounded by the counts. In a 3×2 grid, (2,1) is valid and (3,0) is not.
    return nRow >= 0 && nRow < m_nRows && nCol >= 0 && nCol < m_nCols;
}

bool CGridCtrl::IsValid(const CCellRange& range) const
{
    // The range's own validity is checked first; then its far corner must lie inside the table.
    return range.IsValid() && range.maxRow < m_nRows && range.maxCol < m_nCols;
}

bool CGridCtrl::IsCellFixed(int nRow, int nCol) const
{
    // Fixedness here comes from the indices and the fixed counts, not from the cell's state bits,
    // so it also holds in virtual mode.
    return nRow < m_nFixedRows || nCol < m_nFixedCols;
}

std::unique_ptr<CGridCellBase> CGridCtrl::CreateCell(int nRow, int nCol)
{
    // A factory that returns null makes CreateCell return null, and that empty slot is what gets
    // stored.
    std::unique_ptr<CGridCellBase> cell = m_CellFactory();
    if (!cell)
        return nullptr;
    cell->SetGrid(this);
    cell->SetCoords(nRow, nCol);
    // The factory's own state bits are kept; the fixed bits for this place are added on top.
    quint32 state = cell->GetState();
    if (nCol < m_nFixedCols)
        state |= GvisFixed | GvisFixedCol;
    if (nRow < m_nFixedRows)
        state |= GvisFixed | GvisFixedRow;
    cell->SetState(state);
    // A cell whose GetDefaultCell gives null keeps the factory's format.
    if (const CGridDefaultCell* def = cell->GetDefaultCell())
        cell->SetFormat(def->GetFormat());
    return cell;
}

void CGridCtrl::DestroyCell(int nRow, int nCol)
{
    // Clearing the state takes the cell out of the selection first.
    SetItemState(nRow, nCol, 0);
    // The stored slot is checked against m_RowData's real size rather than the counts. In virtual
    // mode nothing is stored, so only the selection entry goes.
    if (!m_bVirtualMode && nRow < int(m_RowData.size()) && nCol < int(m_RowData[nRow].size()))
        m_RowData[nRow][nCol].reset();
}

CGridCtrl::CellRow CGridCtrl::MakeRow(int nRow)
{
    CellRow row;
    // Reserving first means an allocation failure is thrown before any cell is built; the callers
    // catch std::bad_alloc.
    row.reserve(size_t(m_nCols));
    for (int col = 0; col < m_nCols; ++col)
        row.push_back(CreateCell(nRow, col));
    return row;
}

CGridCellBase* CGridCtrl::GetCell(int nRow, int nCol) const
{
    if (!IsValid(nRow, nCol))
        return nullptr;
    // In virtual mode, every call fills and returns the same m_pVirtualCell. A pointer from one
    // call describes another cell after the next GetCell.
    if (m_bVirtualMode)
        return VirtualCell(nRow, nCol);
    return m_RowData[size_t(nRow)][size_t(nCol)].get();
}

CGridCellBase* CGridCtrl::VirtualCell(int nRow, int nCol) const
{
    const bool fixedRow = nRow < m_nFixedRows;
    const bool fixedCol = nCol < m_nFixedCols;
    // The matching default cell supplies every field of the request. The callback or the signal's
    // slot overwrites only what it knows, and the rest stays at the default.
    const CGridDefaultCell* def = GetDefaultCell(fixedRow, fixedCol);
    GV_DISPINFO info;
    info.code = GvnGetDispInfo;
    info.idFrom = m_nID;
    GV_ITEM& item = info.item;
    item.row = nRow;
    item.col = nCol;
    item.mask = GvifAll;
    item.nFormat = def->GetFormat();
    item.iImage = def->GetImage();
    item.crBkClr = def->GetBackClr();
    item.crFgClr = def->GetTextClr();
    item.lParam = def->GetData();
    item.lfFont = *def->GetFont();
    item.nMargin = def->GetMargin();
    // Selection, fixedness and focus are not stored per cell in virtual mode. They are worked out
    // from the selection map, the fixed counts and the current cell.
    if (m_SelectedCellMap.contains(SelectionKey(nRow, nCol)))
        item.nState |= GvisSelected;
    if (fixedRow)
        item.nState |= GvisFixed | GvisFixedRow;
    if (fixedCol)
        item.nState |= GvisFixed | GvisFixedCol;
    if (CCellID(nRow, nCol) == m_idCurrentCell)
        item.nState |= GvisFocused;
    // Emitting a signal needs a non-const object, and the virtual cell is handed a non-const grid.
    auto* self = const_cast<CGridCtrl*>(this);
    // The request lives on this stack frame, so a slot or callback may use the pointer only during
    // the call.
    if (m_pfnCallback)
        m_pfnCallback(&info, m_lParam);
    else
        emit self->GetDispInfo(&info);

    // Every attribute is written from the request, so nothing from the previously fetched cell
    // carries over.
    CGridCellBase* cell = m_pVirtualCell.get();
    cell->SetGrid(self);
    cell->SetState(item.nState);
    cell->SetFormat(item.nFormat);
    cell->SetImage(item.iImage);
    cell->SetBackClr(item.crBkClr);
    cell->SetTextClr(item.crFgClr);
    cell->SetData(item.lParam);
    cell->SetFont(&item.lfFont);
    cell->SetMargin(item.nMargin);
    cell->SetText(item.strText);
    return cell;
}

bool CGridCtrl::SetCell(int nRow, int nCol, std::unique_ptr<CGridCellBase> cell)
{
    // Returns false in virtual mode, outside the table or for a null cell. The replaced cell is
    // destroyed when ReplaceCell's result is discarded here.
    if (m_bVirtualMode || !IsValid(nRow, nCol) || !cell)
        return false;
    ReplaceCell(nRow, nCol, std::move(cell));
    return true;
}

std::unique_ptr<CGridCellBase> CGridCtrl::ReplaceCell(int nRow, int nCol,
                                                      std::unique_ptr<CGridCellBase> cell)
{
    if (m_bVirtualMode || !IsValid(nRow, nCol) || !cell)
        return nullptr;
    // The new cell belongs to this grid and takes the fixed bits of its place.
    cell->SetGrid(this);
    cell->SetCoords(nRow, nCol);
    const quint32 fixedBits = GvisFixed | GvisFixedRow | GvisFixedCol;
    const CGridCellBase* old = m_RowData[size_t(nRow)][size_t(nCol)].get();
    // The new cell's fixed bits are replaced by the old cell's. A new state of
    // GvisModified|GvisFixedRow placed over a cell with GvisFixed|GvisFixedCol becomes
    // GvisModified|GvisFixed|GvisFixedCol. An empty slot gives no fixed bits.
    cell->SetState((cell->GetState() & ~fixedBits) | (old ? old->GetState() & fixedBits : 0));
    // After the swap, `cell` holds the previous occupant, which goes back to the caller.
    std::swap(m_RowData[size_t(nRow)][size_t(nCol)], cell);
    return cell;
}

CGridDefaultCell* CGridCtrl::GetDefaultCell(bool bFixedRow, bool bFixedCol) const
{
    // A cell in both a fixed row and a fixed column, the top-left corner, uses its own default
    // cell.
    if (bFixedRow && bFixedCol)
        return m_cellFixedRowColDef.get();
    if (bFixedRow)
        return m_cellFixedRowDef.get();
    if (bFixedCol)
        return m_cellFixedColDef.get();
    return m_cellDefault.get();
}

// --- Counts --------------------------------------------------------------------------------

bool CGridCtrl::SetRowCount(int nRows)
{
    if (nRows < 0)
        return false;
    if (nRows == m_nRows)
        return true;
    // When rows are removed, editors in those rows end while their cells still exist.
    if (nRows < m_nRows)
        EndEditorsOutside(nRows, m_nCols);
    ResetTopLeft();
    m_PrevSelectedCellMap.clear();
    // The fixed count never exceeds the new row count.
    if (m_nFixedRows > nRows)
        m_nFixedRows = nRows;
    // If the current cell's row is removed, there is no focus cell.
    if (m_idCurrentCell.row >= nRows)
        SetFocusCell(-1, -1);
    const int oldRows = m_nRows;
    if (nRows < oldRows) {
        // Each removed cell is destroyed while m_nRows still counts it, so DestroyCell can still
        // clear its state.
        for (int row = nRows; row < oldRows; ++row)
            for (int col = 0; col < m_nCols; ++col)
                DestroyCell(row, col);
        // Virtual cells are not stored, so their selection is dropped by key.
        for (auto it = m_SelectedCellMap.begin(); it != m_SelectedCellMap.end();)
            it = it->row >= nRows ? m_SelectedCellMap.erase(it) : std::next(it);
        // Virtual grids keep m_RowData empty. m_nRows changes only after the storage has shrunk.
        m_RowData.resize(m_bVirtualMode ? 0 : size_t(nRows));
        m_arRowHeights.Resize(size_t(nRows));
        m_nRows = nRows;
    } else {
        try {
            // Heights grow first; then one row of cells is made for each new row.
            m_arRowHeights.Resize(size_t(nRows), m_cellDefault->GetHeight());
            if (!m_bVirtualMode) {
                m_RowData.reserve(size_t(nRows));
                for (int row = oldRows; row < nRows; ++row)
                    m_RowData.push_back(MakeRow(row));
            }
        } catch (const std::bad_alloc&) {
            // Keep what was obtained; the count never exceeds the rows that exist.
            m_nRows = int(m_bVirtualMode ? m_arRowHeights.Count()
                                         : qMin(m_arRowHeights.Count(), m_RowData.size()));
            // If growing from 10 to 1000 rows fails while making row 600, there are 600 stored
            // rows, so m_nRows becomes 600. The heights are trimmed to match, and the call returns
            // false without the repaint below.
            m_arRowHeights.Resize(size_t(m_nRows));
            return false;
        }
        m_nRows = nRows;
    }
    SetModified(true);
    ResetScrollBars();
    Refresh();
    return true;
}

bool CGridCtrl::SetColumnCount(int nCols)
{
    if (nCols < 0)
        return false;
    if (nCols == m_nCols)
        return true;
    // When columns are removed, editors in those columns end while their cells still exist.
    if (nCols < m_nCols)
        EndEditorsOutside(m_nRows, nCols);
    ResetTopLeft();
    m_PrevSelectedCellMap.clear();
    if (m_nFixedCols > nCols)
        m_nFixedCols = nCols;
    if (m_idCurrentCell.col >= nCols)
        SetFocusCell(-1, -1);
    const int oldCols = m_nCols;
    if (nCols < oldCols) {
        for (int row = 0; row < m_nRows; ++row)
            for (int col = nCols; col < oldCols; ++col)
                DestroyCell(row, col);
        // The selection entries of removed columns are dropped by key, which also covers virtual
        // grids.
        for (auto it = m_SelectedCellMap.begin(); it != m_SelectedCellMap.end();)
            it = it->col >= nCols ? m_SelectedCellMap.erase(it) : std::next(it);
        // The removed slots were already emptied by DestroyCell; resizing drops them from each
        // row.
        for (CellRow& row : m_RowData)
            row.resize(size_t(nCols));
        m_arColWidths.Resize(size_t(nCols));
        m_nCols = nCols;
    } else {
        try {
            m_arColWidths.Resize(size_t(nCols), m_cellDefault->GetWidth());
            // m_nCols is raised before any cells are made; the failure path below puts it back.
            m_nCols = nCols;
            if (!m_bVirtualMode) {
                for (int row = 0; row < m_nRows; ++row) {
                    CellRow& cells = m_RowData[size_t(row)];
                    cells.reserve(size_t(nCols));
                    for (int col = oldCols; col < nCols; ++col)
                        cells.push_back(CreateCell(row, col));
                }
            }
        } catch (const std::bad_alloc&) {
            // Column growth is all or nothing. On failure the count, the widths and every row go
            // back to the old number of columns, and the call returns false.
            m_nCols = oldCols;
            m_arColWidths.Resize(size_t(oldCols));
            for (CellRow& row : m_RowData)
                row.resize(size_t(oldCols));
            return false;
        }
    }
    SetModified(true);
    ResetScrollBars();
    Refresh();
    return true;
}

void CGridCtrl::ResetCellColours(int fromRow, int toRow, int fromCol, int toCol)
{
    // The ranges are half-open, from inclusive and to exclusive. Invalid colours mean "take the
    // default", so cells whose fixedness changed pick up their new kind's colours.
    for (int row = fromRow; row < toRow; ++row) {
        for (int col = fromCol; col < toCol; ++col) {
            if (CGridCellBase* cell = GetCell(row, col)) {
                cell->SetBackClr(QColor());
                cell->SetTextClr(QColor());
            }
        }
    }
}

bool CGridCtrl::SetFixedRowCount(int nFixedRows)
{
    if (nFixedRows < 0)
        return false;
    if (nFixedRows == m_nFixedRows)
        return true;
    m_PrevSelectedCellMap.clear();
    // The selection and focus are cleared before anything else, even if growing the rows fails
    // below.
    SetSelectedRange(-1, -1, -1, -1, false, true);
    SetFocusCell(-1, -1);
    ResetTopLeft();
    // Asking for more fixed rows than exist first grows the grid; if that fails, the fixed count
    // is left unchanged.
    if (nFixedRows > m_nRows && !SetRowCount(nFixedRows))
        return false;
    if (!m_bVirtualMode) {
        for (int row = m_nFixedRows; row < nFixedRows; ++row)
            for (int col = 0; col < m_nCols; ++col)
                if (CGridCellBase* cell = GetCell(row, col))
                    cell->SetState(cell->GetState() | GvisFixed | GvisFixedRow);
        // A row that stops being fixed keeps GvisFixed on cells in fixed columns. With one fixed
        // column, going from 2 fixed rows to 1 leaves (1,0) with GvisFixed|GvisFixedCol, while
        // (1,3) loses both fixed bits.
        for (int row = nFixedRows; row < m_nFixedRows; ++row)
            for (int col = 0; col < m_nCols; ++col)
                if (CGridCellBase* cell = GetCell(row, col))
                    cell->SetState(cell->GetState() &
                                   ~(col < m_nFixedCols ? quint32(GvisFixedRow)
                                                        : quint32(GvisFixed | GvisFixedRow)));
        // Only the rows whose fixedness changed have their colours reset.
        const int from = qMin(m_nFixedRows, nFixedRows);
        const int to = qMax(m_nFixedRows, nFixedRows);
        ResetCellColours(from, to, 0, m_nCols);
    }
    // The new count is stored only now, because the loops above compare against the old one.
    m_nFixedRows = nFixedRows;
    ResetScrollBars();
    Refresh();
    return true;
}

bool CGridCtrl::SetFixedColumnCount(int nFixedCols)
{
    if (nFixedCols < 0)
        return false;
    if (nFixedCols == m_nFixedCols)
        return true;
    m_PrevSelectedCellMap.clear();
    SetSelectedRange(-1, -1, -1, -1, false, true);
    SetFocusCell(-1, -1);
    ResetTopLeft();
    if (nFixedCols > m_nCols && !SetColumnCount(nFixedCols))
        return false;
    if (!m_bVirtualMode) {
        for (int row = 0; row < m_nRows; ++row) {
            for (int col = m_nFixedCols; col < nFixedCols; ++col)
                if (CGridCellBase* cell = GetCell(row, col))
                    cell->SetState(cell->GetState() | GvisFixed | GvisFixedCol);
            // A column that stops being fixed keeps GvisFixed on cells in fixed rows, the same
            // rule as for rows.
            for (int col = nFixedCols; col < m_nFixedCols; ++col)
                if (CGridCellBase* cell = GetCell(row, col))
                    cell->SetState(cell->GetState() &
                                   ~(row < m_nFixedRows ? quint32(GvisFixedCol)
                                                        : quint32(GvisFixed | GvisFixedCol)));
        }
        const int from = qMin(m_nFixedCols, nFixedCols);
        const int to = qMax(m_nFixedCols, nFixedCols);
        ResetCellColours(0, m_nRows, from, to);
    }
    // The new count is stored after the loops, which use the old value.
    m_nFixedCols = nFixedCols;
    ResetScrollBars();
    Refresh();
    return true;
}

int CGridCtrl::InsertRow(const QString& strHeading, int nRow)
{
    // A negative nRow appends. Otherwise the row must be an existing, non-fixed one. With 5 rows
    // and 1 fixed row, 0 and 5 are refused and 3 is accepted.
    if (nRow >= 0 && (nRow < m_nFixedRows || nRow >= m_nRows))
        return -1;
    // The rows from nRow on move down: their editors end while their cells are in place.
    if (nRow >= 0)
        EndEditorsOutside(nRow, m_nCols);
    ResetTopLeft();
    m_PrevSelectedCellMap.clear();
    SetSelectedRange(-1, -1, -1, -1, false, true);
    SetFocusCell(-1, -1);
    // A grid with no columns gets one, so the new row has a cell to hold its heading.
    if (m_nCols < 1)
        SetColumnCount(1);
    const bool append = nRow < 0;
    if (append)
        nRow = m_nRows;
    try {
        // New rows take the fixed-row default cell's height.
        const int height = m_cellFixedRowDef->GetHeight();
        if (m_bVirtualMode) {
            m_arRowHeights.Insert(size_t(nRow), height);
        } else {
            CellRow row = MakeRow(nRow);
            m_RowData.insert(size_t(nRow), std::move(row));
            m_arRowHeights.Insert(size_t(nRow), height);
        }
    } catch (const std::bad_alloc&) {
        return -1;
    }
    // The row count grows only after the cells and the height are both in place.
    ++m_nRows;
    if (!m_bVirtualMode) {
        CGridCellBase* cell = GetCell(nRow, 0);
        if (cell) {
            cell->SetText(strHeading);
            cell->SetState(cell->GetState() | GvisModified);
            // The heading goes in column 0, marked modified. A non-empty heading sets the row's
            // height to the text height of that heading in that cell.
            if (!strHeading.isEmpty())
                m_arRowHeights.Set(size_t(nRow), cell->GetTextHeight(strHeading));
        }
    }
    if (m_idCurrentCell.row != -1 && nRow < m_idCurrentCell.row)
        m_idCurrentCell.row++;
    ResetScrollBarsLater();
    SetModified(true);
    Refresh();
    // Returns the index the row ended up at, which for an append is the old row count.
    return nRow;
}

bool CGridCtrl::DeleteAllItems()
{
    // Editors outside an empty table means every editor ends.
    EndEditorsOutside(0, 0);
    m_PrevSelectedCellMap.clear();
    SetSelectedRange(-1, -1, -1, -1, false, true);
    SetFocusCell(-1, -1);
    ResetTopLeft();
    // The selection map is emptied outright after the range reset.
    m_SelectedCellMap.clear();
    m_arRowHeights.Clear();
    m_arColWidths.Clear();
    m_RowData.clear();
    // All four counts go to zero along with the storage, which keeps counts and storage in step.
    m_nRows = m_nFixedRows = m_nCols = m_nFixedCols = 0;
    ResetScrollBars();
    SetModified(true);
    return true;
}

// --- Item attributes ---------------------------------------------------------------------

QString CGridCtrl::GetItemText(int nRow, int nCol) const
{
    const CGridCellBase* cell = GetCell(nRow, nCol);
    // Outside the table the result is an empty string. In virtual mode the text comes from the
    // display-info callback.
    return cell ? cell->GetText() : QString();
}

bool CGridCtrl::SetItemText(int nRow, int nCol, const QString& str)
{
    // Setters refuse virtual mode: the one virtual cell is rewritten on every GetCell, so a change
    // made to it would not last.
    CGridCellBase* cell = m_bVirtualMode ? nullptr : GetCell(nRow, nCol);
    if (!cell)
        return false;
    cell->SetText(str);
    // Text is the only single-attribute setter that marks the cell modified and may clear the sort
    // arrow.
    SetModified(true, nRow, nCol);
    return true;
}

bool CGridCtrl::SetItemData(int nRow, int nCol, qintptr lParam)
{
    CGridCellBase* cell = m_bVirtualMode ? nullptr : GetCell(nRow, nCol);
    if (!cell)
        return false;
    cell->SetData(lParam);
    return true;
}

bool CGridCtrl::SetItemImage(int nRow, int nCol, int iImage)
{
    CGridCellBase* cell = m_bVirtualMode ? nullptr : GetCell(nRow, nCol);
    if (!cell)
        return false;
    cell->SetImage(iImage);
    return true;
}

bool CGridCtrl::SetItemFormat(int nRow, int nCol, quint32 nFormat)
{
    CGridCellBase* cell = m_bVirtualMode ? nullptr : GetCell(nRow, nCol);
    if (!cell)
        return false;
    cell->SetFormat(nFormat);
    return true;
}

quint32 CGridCtrl::GetItemFormat(int nRow, int nCol) const
{
    const CGridCellBase* cell = GetCell(nRow, nCol);
    // Cells outside the table report format 0.
    return cell ? cell->GetFormat() : 0;
}

bool CGridCtrl::SetItemBkColour(int nRow, int nCol, const QColor& cr)
{
    CGridCellBase* cell = m_bVirtualMode ? nullptr : GetCell(nRow, nCol);
    if (!cell)
        return false;
    cell->SetBackClr(cr);
    return true;
}

QColor CGridCtrl::GetItemBkColour(int nRow, int nCol) const
{
    const CGridCellBase* cell = GetCell(nRow, nCol);
    // Outside the table, the result is the same invalid colour that means "take the default", so
    // callers cannot tell the two apart.
    return cell ? cell->GetBackClr() : QColor();
}

bool CGridCtrl::SetItemFgColour(int nRow, int nCol, const QColor& cr)
{
    CGridCellBase* cell = m_bVirtualMode ? nullptr : GetCell(nRow, nCol);
    if (!cell)
        return false;
    cell->SetTextClr(cr);
    return true;
}

QColor CGridCtrl::GetItemFgColour(int nRow, int nCol) const
{
    const CGridCellBase* cell = GetCell(nRow, nCol);
    return cell ? cell->GetTextClr() : QColor();
}

bool CGridCtrl::SetItemFont(int nRow, int nCol, const CGridFont* font)
{
    CGridCellBase* cell = m_bVirtualMode ? nullptr : GetCell(nRow, nCol);
    if (!cell)
        return false;
    // Null drops the cell's own font, and the cell then uses its default cell's font.
    cell->SetFont(font);
    return true;
}

const CGridFont* CGridCtrl::GetItemFont(int nRow, int nCol) const
{
    const CGridCellBase* cell = GetCell(nRow, nCol);
    return cell ? cell->GetFont() : nullptr;
}

bool CGridCtrl::SetItemMargin(int nRow, int nCol, quint32 nMargin)
{
    CGridCellBase* cell = m_bVirtualMode ? nullptr : GetCell(nRow, nCol);
    if (!cell)
        return false;
    cell->SetMargin(nMargin);
    return true;
}

bool CGridCtrl::SetItem(const GV_ITEM* pItem)
{
    if (!pItem || m_bVirtualMode)
        return false;
    CGridCellBase* cell = GetCell(pItem->row, pItem->col);
    if (!cell)
        return false;
    // The cell is marked modified before any field is applied, whatever the mask holds.
    SetModified(true, pItem->row, pItem->col);
    if (pItem->mask & GvifText)
        cell->SetText(pItem->strText);
    if (pItem->mask & GvifParam)
        cell->SetData(pItem->lParam);
    if (pItem->mask & GvifImage)
        cell->SetImage(pItem->iImage);
    // SetItemState replaces the whole state word, so with GvifState the cell ends up with exactly
    // pItem->nState, fixed and modified bits included, and the selection map follows.
    if (pItem->mask & GvifState)
        SetItemState(pItem->row, pItem->col, pItem->nState);
    if (pItem->mask & GvifFormat)
        cell->SetFormat(pItem->nFormat);
    if (pItem->mask & GvifBkClr)
        cell->SetBackClr(pItem->crBkClr);
    if (pItem->mask & GvifFgClr)
        cell->SetTextClr(pItem->crFgClr);
    if (pItem->mask & GvifFont)
        cell->SetFont(&pItem->lfFont);
    if (pItem->mask & GvifMargin)
        cell->SetMargin(pItem->nMargin);
    return true;
}

bool CGridCtrl::SetItemState(int nRow, int nCol, quint32 state)
{
    // The key is computed before the validity check, because invalid cells may still be removed
    // from the map.
    const quint64 key = SelectionKey(nRow, nCol);
    if (!IsValid(nRow, nCol)) {
        // A cell outside the table can only leave the selection, never join it.
        if (!(state & GvisSelected))
            m_SelectedCellMap.remove(key);
        return false;
    }
    // The map is updated for valid cells in both modes; in virtual mode it is the only record of
    // the selection.
    const bool selected = m_SelectedCellMap.contains(key);
    if (!selected && (state & GvisSelected))
        m_SelectedCellMap.insert(key, CCellID(nRow, nCol));
    else if (selected && !(state & GvisSelected))
        m_SelectedCellMap.remove(key);
    // In virtual mode the selection changes, but the call still returns false.
    if (m_bVirtualMode)
        return false;
    CGridCellBase* cell = GetCell(nRow, nCol);
    if (!cell)
        return false;
    // The given state replaces the old one whole, fixed bits included.
    cell->SetState(state);
    return true;
}

quint32 CGridCtrl::GetItemState(int nRow, int nCol) const
{
    const CGridCellBase* cell = GetCell(nRow, nCol);
    // Cells outside the table report state 0.
    return cell ? cell->GetState() : 0;
}

qintptr CGridCtrl::SendMessageToParent(int nRow, int nCol, int nMessage)
{
    NM_GRIDVIEW nm;
    nm.code = nMessage;
    nm.iRow = nRow;
    nm.iColumn = nCol;
    // Notify is emitted with a pointer to a local. A slot may set nm.result during the emission,
    // and that value is returned. The pointer must not be kept past the call.
    emit Notify(&nm);
    return nm.result;
}

CTitleTip* CGridCtrl::GetTitleTip() const
{
    // The grid keeps ownership; the tip goes when the grid does.
    return m_TitleTip.get();
}
