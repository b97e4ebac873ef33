// The grid control driven through its public operations, the keyboard and the mouse on an
// offscreen window: storage, selection, keyboard bounds, sorting, the wheel and editing.
#include "controls/grid/cgridcellmultiline.h"
#include "controls/grid/cgridctrl.h"
#include "controls/grid/ctitletip.h"

#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <functional>

namespace {

// A shown grid of `rows` x `cols` with one fixed row and column; cell texts are "r,c".
QPointer<CGridCtrl> MakeGrid(int rows, int cols, bool texts = true)
{
    // The two trailing arguments give one fixed row and one fixed column, so row 0 and column 0
    // are headings and the editable area starts at (1,1). The caller owns the grid and deletes it,
    // and the QPointer turns null if the grid is destroyed some other way, which later checks rely
    // on.
    QPointer<CGridCtrl> grid = new CGridCtrl(rows, cols, 1, 1);
    grid->resize(400, 300);
    // The loops start at 0, so the fixed heading cells get "r,c" texts too: cell (0,2) reads
    // "0,2". Passing false leaves every cell empty, for callers that fill only some cells or that
    // build very large grids.
    if (texts)
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                grid->SetItemText(r, c, QStringLiteral("%1,%2").arg(r).arg(c));
    // The grid is shown before it is returned so that cell rectangles, viewport grabs and mouse
    // clicks all refer to a laid-out window.
    grid->show();
    return grid;
}

// The bounding box of the pixels inside `area` that `match` picks.
QRect PixelsWhere(const QImage& image, const QRect& area, const std::function<bool(QColor)>& match)
{
    // A default QRect is empty, and or-ing a 1x1 rectangle into it yields just that pixel, so the
    // box grows from the first match. If nothing matches, the empty rectangle comes back, which
    // callers test with isEmpty().
    QRect box;
    // Both bounds are inclusive because QRect's bottom() and right() name the last row and column
    // inside the area.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (match(image.pixelColor(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

// Where the text ink of a cell lies: upright or on its side, and in which quarter it starts.
void VerifyInk(const QImage& image, const QRect& cell, bool vertical, Qt::Corner start)
{
    // The cell is shrunk by two pixels on every side to keep its border lines out of the scan;
    // pixels with lightness under 100 count as text ink.
    const QRect ink = PixelsWhere(image, cell.adjusted(2, 2, -2, -2),
                                  [](QColor c) { return c.lightness() < 100; });
    QVERIFY(!ink.isEmpty());
    // Upright text gives a box wider than tall, and text on its side gives one taller than wide,
    // so the aspect of the ink box shows the orientation.
    QCOMPARE(ink.height() > ink.width(), vertical);
    // In Qt::Corner the value 1 marks the right side and 2 the bottom. For example,
    // BottomLeftCorner (2) fails the right test and passes the lower test, so the ink's centre
    // must lie left of and below the cell's centre.
    QCOMPARE(ink.center().x() > cell.center().x(), bool(start & Qt::TopRightCorner));
    QCOMPARE(ink.center().y() > cell.center().y(), bool(start & Qt::BottomLeftCorner));
}

// Callers send mouse events to the viewport at this point, so the rectangle is used in the
// viewport coordinates that GetCellRect fills in; its return value is not checked here.
QPoint CellCentre(CGridCtrl* grid, int row, int col)
{
    QRect rect;
    grid->GetCellRect(row, col, &rect);
    return rect.center();
}

} // namespace

// Each private slot runs as a Qt Test function. A slot with a _data twin runs once for each row
// that the twin adds with QTest::newRow, and reads that row's columns with QFETCH.
class TstGridCtrl : public QObject {
    Q_OBJECT
private slots:
    void storageKeepsAttributes();
    void verticalTextExtentAndArrow_data();
    void verticalTextExtentAndArrow();
    void keyboardStaysInTable_data();
    void keyboardStaysInTable();
    void settersRefuseOutsideCells();
    void selectionKeysDoNotCollide();
    void shrinkingEmptiesSelections();
    void sortOrders_data();
    void sortOrders();
    void mouseSelects_data();
    void mouseSelects();
    void fineWheelScrolls();
    void virtualCellsPerGrid();
    void editing_data();
    void editing();
    void titleTipOnlyForClippedText_data();
    void titleTipOnlyForClippedText();
    void hiddenColumnSkippedAndPainted();
    void gridLinesPainted_data();
    void gridLinesPainted();
    void columnDividerDrag_data();
    void columnDividerDrag();
    void dividerDoubleClickAutoSizes();
    void lastNarrowColumnSizedAtEdge_data();
    void lastNarrowColumnSizedAtEdge();
    void multiLineKeepsOneEditor();
    void editorsEndBeforeTheirCellsGo_data();
    void editorsEndBeforeTheirCellsGo();
    void ensureVisibleLandsInPlace_data();
    void ensureVisibleLandsInPlace();
    void extentFollowsEveryChange();
    void scrollBarsReachInsertedRows();
    void autoSizedRowsKeepLaidOutHeights_data();
    void autoSizedRowsKeepLaidOutHeights();
};

// Four attributes are set on cell (2,2) and each is read back. Then a 5 by 4 grid must refuse
// writes one past its last row (5) and one past its last column (4).
void TstGridCtrl::storageKeepsAttributes()
{
    QPointer<CGridCtrl> grid = MakeGrid(5, 4);
    QVERIFY(grid->SetItemBkColour(2, 2, Qt::red));
    QVERIFY(grid->SetItemFgColour(2, 2, Qt::blue));
    // The CGridFont is built from the grid's own font, so the bold flag is the only difference the
    // cell carries.
    CGridFont bold{grid->font()};
    bold.font.setBold(true);
    QVERIFY(grid->SetItemFont(2, 2, &bold));
    QVERIFY(grid->SetColumnWidth(2, 77));
    QCOMPARE(grid->GetItemText(2, 2), QStringLiteral("2,2"));
    QCOMPARE(grid->GetItemBkColour(2, 2), QColor(Qt::red));
    QCOMPARE(grid->GetItemFgColour(2, 2), QColor(Qt::blue));
    QVERIFY(grid->GetItemFont(2, 2)->font.bold());
    QCOMPARE(grid->GetColumnWidth(2), 77);
    QVERIFY(!grid->SetItemText(5, 0, QStringLiteral("x")));
    QVERIFY(!grid->SetItemText(0, 4, QStringLiteral("x")));
    // The background colour shows in the cell's pixels.
    QRect rect;
    QVERIFY(grid->GetCellRect(2, 2, &rect));
    const QImage image = grid->viewport()->grab().toImage();
    // The pixel two in from the cell's left and bottom edges is inside the cell and off its border
    // lines, so it shows the painted background.
    QCOMPARE(image.pixelColor(rect.left() + 2, rect.bottom() - 2), QColor(Qt::red));
    delete grid;
}

void TstGridCtrl::verticalTextExtentAndArrow_data()
{
    QTest::addColumn<int>("escapement");
    QTest::addColumn<Qt::Corner>("start"); // where a top-left aligned text begins
    QTest::newRow("upright") << 0 << Qt::TopLeftCorner;
    QTest::newRow("upwards") << 900 << Qt::BottomLeftCorner;
    QTest::newRow("downwards") << -900 << Qt::TopRightCorner;
}

void TstGridCtrl::verticalTextExtentAndArrow()
{
    QFETCH(int, escapement);
    QFETCH(Qt::Corner, start);
    // Any nonzero escapement turns the text. The rows use 900 for text reading upwards and -900
    // for text reading downwards.
    const bool vertical = escapement != 0;
    QPointer<CGridCtrl> grid = MakeGrid(4, 4);
    grid->resize(500, 300);
    // Cell (0,2) is the heading of the column that is sorted later. Clearing its text leaves the
    // sort arrow as the only drawing in it.
    grid->SetItemText(0, 2, QString()); // the arrow alone in its heading
    // Column 3 and row 2 both become 90 pixels, giving cell (2,3) a square wide and tall enough
    // for the text either way. The paper image below uses the same 90 by 90 size.
    grid->SetColumnWidth(3, 90);
    grid->SetRowHeight(2, 90);
    const QString text = QStringLiteral("wide text");
    QVERIFY(grid->SetCell(2, 1, CGridCellMultiLine::CreateObject()));
    auto* multi = static_cast<CGridCellMultiLine*>(grid->GetCell(2, 1));
    multi->SetText(text);
    CGridCellBase* cell = grid->GetCell(2, 3);
    // Both extents are measured before any font change, so they are the upright reference that the
    // turned sizes are compared with.
    const QSize flat = cell->GetTextExtent(text);
    const QSize flatMulti = multi->GetCellExtentMultiLine(200);
    // The angle travels with the font through the item record and the item font.
    GV_ITEM item;
    item.row = 2;
    item.col = 3;
    // The mask names the fields of the record that SetItem applies: font, format and text
    // together.
    item.mask = GvifFont | GvifFormat | GvifText;
    item.lfFont = CGridFont{grid->font(), escapement};
    item.nFormat = DtSingleLine;
    item.strText = text;
    QVERIFY(grid->SetItem(&item));
    // The multi-line cell and the heading take their font from cell (2,3), so all three share the
    // escapement. The comparison after the loop confirms that it reached the heading.
    for (const CCellID id : {CCellID(2, 1), CCellID(0, 2)})
        QVERIFY(grid->SetItemFont(id.row, id.col, grid->GetItemFont(2, 3)));
    QCOMPARE(grid->GetItemFont(0, 2)->nEscapement, escapement);

    // On its side a text swaps its axes, and its height gets four more margins.
    const int margin = int(cell->GetMargin());
    // For example, with an upright extent of 60 by 14 and a margin of 2, the turned extent is 14
    // wide and 60 + 8 = 68 tall. Upright rows keep the size unchanged.
    const auto turned = [&](QSize size) {
        return vertical ? QSize(size.height(), size.width() + 4 * margin) : size;
    };
    QCOMPARE(cell->GetTextExtent(text), turned(flat));
    // GetCellHeight must agree with the height from GetCellExtent, which for turned text already
    // contains the swapped axes.
    QCOMPARE(cell->GetCellHeight(), cell->GetCellExtent().height()); // laid out on its side
    QCOMPARE(multi->GetCellExtentMultiLine(200), turned(flatMulti));

    // Under text reading upwards the sort arrow sits in the middle, else at the right.
    QVERIFY(grid->SortTextItems(2, true));
    const QImage image = grid->viewport()->grab().toImage();
    QRect heading;
    QVERIFY(grid->GetCellRect(0, 2, &heading));
    // The arrow is found by an exact RGB match on the palette's Dark colour, so antialiased text
    // pixels in other shades are not taken for it.
    const QRgb shadow = grid->palette().color(QPalette::Dark).rgb();
    const QRect arrow = PixelsWhere(image, heading.adjusted(2, 2, -2, -2),
                                    [shadow](QColor c) { return c.rgb() == shadow; });
    // Requiring more than two pixels of width rules out a stray pixel being taken for the arrow.
    QVERIFY(arrow.width() > 2);
    // With escapement 900 the arrow's centre must lie within one pixel of the heading's centre. In
    // the other two rows the arrow must start to the right of that centre.
    if (escapement == 900)
        QVERIFY(qAbs(arrow.center().x() - heading.center().x()) <= 1);
    else
        QVERIFY(arrow.left() > heading.center().x());

    // The text turns on the screen and on paper alike.
    QRect rect;
    QVERIFY(grid->GetCellRect(2, 3, &rect));
    VerifyInk(image, rect, vertical, start);
    // PrintCell draws the same cell into a plain white image, so the orientation check applies to
    // printed output as well as to the screen.
    QImage paper(90, 90, QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter painter(&paper);
    cell->PrintCell(&painter, 2, 3, paper.rect());
    painter.end();
    VerifyInk(paper, paper.rect(), vertical, start);
    delete grid;
}

// The grid in the test function is 10 by 5 with one fixed row and one fixed column, so the focus
// may rest only on rows 1 to 9 and columns 1 to 4. Each row gives a start cell, a key, and the
// cell where the focus must end.
void TstGridCtrl::keyboardStaysInTable_data()
{
    QTest::addColumn<int>("startRow");
    QTest::addColumn<int>("startCol");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::newRow("down on last row") << 9 << 2 << int(Qt::Key_Down) << 9 << 2;
    QTest::newRow("right on last column") << 3 << 4 << int(Qt::Key_Right) << 3 << 4;
    QTest::newRow("tab on last cell") << 9 << 4 << int(Qt::Key_Tab) << 9 << 4;
    // Page Down from row 8 would pass the last row. The expected row 9 shows the move is clamped
    // to the last row rather than refused.
    QTest::newRow("page down near end") << 8 << 1 << int(Qt::Key_PageDown) << 9 << 1;
    QTest::newRow("up stays out of fixed row") << 1 << 1 << int(Qt::Key_Up) << 1 << 1;
    QTest::newRow("left stays out of fixed column") << 2 << 1 << int(Qt::Key_Left) << 2 << 1;
    // Tab on the last column wraps to column 1 of the next row, skipping the fixed column 0.
    QTest::newRow("tab wraps to next row") << 3 << 4 << int(Qt::Key_Tab) << 4 << 1;
    QTest::newRow("down moves") << 3 << 2 << int(Qt::Key_Down) << 4 << 2;
    QTest::newRow("end goes to last column") << 3 << 1 << int(Qt::Key_End) << 3 << 4;
    QTest::newRow("home goes to first column") << 3 << 4 << int(Qt::Key_Home) << 3 << 1;
}

void TstGridCtrl::keyboardStaysInTable()
{
    QFETCH(int, startRow);
    QFETCH(int, startCol);
    QFETCH(int, key);
    QFETCH(int, row);
    QFETCH(int, col);
    QPointer<CGridCtrl> grid = MakeGrid(10, 5);
    grid->SetFocusCell(startRow, startCol);
    QTest::keyClick(grid.data(), Qt::Key(key));
    QCOMPARE(grid->GetFocusCell(), CCellID(row, col));
    // Besides matching the exact cell, the focus must also be a cell the grid itself reports as
    // valid.
    QVERIFY(grid->IsValid(grid->GetFocusCell()));
    delete grid;
}

void TstGridCtrl::settersRefuseOutsideCells()
{
    QPointer<CGridCtrl> grid = MakeGrid(4, 4);
    // On this 4 by 4 grid, row 4 is one past the end, so the second call must leave the focus on
    // (2,2).
    grid->SetFocusCell(2, 2);
    grid->SetFocusCell(4, 1);
    QCOMPARE(grid->GetFocusCell(), CCellID(2, 2));
    // Column 4 is likewise out of range, and a selected count of 0 shows nothing was stored for
    // it.
    QVERIFY(!grid->SetItemState(1, 4, GvisSelected));
    QCOMPARE(grid->GetSelectedCount(), 0);
    delete grid;
}

void TstGridCtrl::selectionKeysDoNotCollide()
{
    // The 70000-row grid is never shown, since only selection bookkeeping is used. Rows 1 and
    // 65537 differ by exactly 65536, so a record that kept only the low 16 bits of a row would
    // merge them.
    QPointer<CGridCtrl> grid = new CGridCtrl(70000, 3, 1, 1);
    // Two ranges are set, first on row 1 and then on row 65537, and the second must be reported as
    // selected.
    grid->SetSelectedRange(1, 1, 1, 1);
    grid->SetSelectedRange(65537, 1, 65537, 1, false, true);
    QVERIFY(grid->IsCellSelected(65537, 1));
    // After the ranges are cleared, the same two cells are selected one at a time through their
    // state. The count must be 2, not 1.
    grid->ResetSelectedRange();
    grid->SetItemState(1, 1, GvisSelected);
    grid->SetItemState(65537, 1, GvisSelected);
    QCOMPARE(grid->GetSelectedCount(), 2);
    QVERIFY(grid->IsCellSelected(1, 1));
    QVERIFY(grid->IsCellSelected(65537, 1));
    // Clearing the state of row 65537 must leave row 1 selected.
    grid->SetItemState(65537, 1, 0);
    QVERIFY(grid->IsCellSelected(1, 1));
    delete grid;
}

void TstGridCtrl::shrinkingEmptiesSelections()
{
    QPointer<CGridCtrl> grid = MakeGrid(10, 5);
    // A plain click selects (8,3) and a Ctrl-click adds (2,2), so cells in rows 8 and 2 are
    // selected before the grid shrinks.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CellCentre(grid, 8, 3));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      CellCentre(grid, 2, 2));
    // Five rows leave only rows 0 to 4, so row 8 and its selected cell are gone.
    grid->SetRowCount(5);
    // Either the reported range is still valid for the smaller grid, or at most one selected cell
    // remains.
    QVERIFY(grid->IsValid(grid->GetSelectedCellRange()) || grid->GetSelectedCount() <= 1);
    // A Ctrl-click after shrinking never re-selects the row that is gone.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      CellCentre(grid, 3, 3));
    QVERIFY(grid->IsCellSelected(3, 3));
    // Only (2,2) and (3,3) may be counted. A count of 3 would mean the cell in row 8 had come
    // back.
    QVERIFY(grid->GetSelectedCount() <= 2);
    delete grid;
}

void TstGridCtrl::sortOrders_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("ascending");
    QTest::newRow("none") << QStringList() << true;
    QTest::newRow("one") << QStringList{"b"} << true;
    QTest::newRow("two ascending") << QStringList{"b", "a"} << true;
    QTest::newRow("two descending") << QStringList{"a", "b"} << false;
    // std::sort on QString compares UTF-16 code units, so the expected order is "10", "9", "A",
    // "B", "a", "b": digits before capitals before small letters, and "10" before "9".
    QTest::newRow("texts by code") << QStringList{"b", "B", "a", "10", "9", "A"} << true;
    // 7919 has no factor of 2 or 5, so i * 7919 mod 1000 visits each of 0 to 999 exactly once in
    // scrambled order: i = 1 gives 919 and i = 2 gives 838.
    QStringList many;
    for (int i = 0; i < 1000; ++i)
        many << QString::number((i * 7919) % 1000);
    QTest::newRow("thousand ascending") << many << true;
    QTest::newRow("thousand descending") << many << false;
}

void TstGridCtrl::sortOrders()
{
    QFETCH(QStringList, texts);
    QFETCH(bool, ascending);
    // One row more than the texts is needed because row 0 is the fixed heading. The data goes into
    // rows 1 to n of column 1, and column 0 gets the same text plus "#" to track each row.
    QPointer<CGridCtrl> grid = MakeGrid(int(texts.size()) + 1, 2, false);
    for (int i = 0; i < texts.size(); ++i) {
        grid->SetItemText(i + 1, 1, texts.at(i));
        grid->SetItemText(i + 1, 0, texts.at(i) + QStringLiteral("#"));
    }
    // With no data rows the sort may report failure, which is accepted. For every other row set it
    // must succeed.
    QVERIFY(grid->SortTextItems(1, ascending) || texts.isEmpty());
    QStringList expected = texts;
    // The expected order is std::sort over the same strings, reversed for descending, so the grid
    // must agree with plain QString ordering.
    std::sort(expected.begin(), expected.end());
    if (!ascending)
        std::reverse(expected.begin(), expected.end());
    QStringList got;
    for (int i = 0; i < texts.size(); ++i) {
        got << grid->GetItemText(i + 1, 1);
        // Whole rows move together.
        QCOMPARE(grid->GetItemText(i + 1, 0), got.last() + QStringLiteral("#"));
    }
    QCOMPARE(got, expected);
    delete grid;
}

void TstGridCtrl::mouseSelects_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("secondMods");
    QTest::addColumn<int>("count");
    QTest::addColumn<CCellRange>("range");
    // The first click always lands on (2,1) and the second on (4,3) with these modifiers. Shift
    // selects rows 2 to 4 by columns 1 to 3, 3 x 3 = 9 cells. Ctrl selects only the two clicked
    // cells, yet the reported range is still their bounding box.
    QTest::newRow("click replaces") << Qt::KeyboardModifiers() << 1 << CCellRange(4, 3, 4, 3);
    QTest::newRow("shift extends")
        << Qt::KeyboardModifiers(Qt::ShiftModifier) << 9 << CCellRange(2, 1, 4, 3);
    QTest::newRow("control adds") << Qt::KeyboardModifiers(Qt::ControlModifier) << 2
                                  << CCellRange(2, 1, 4, 3);
}

void TstGridCtrl::mouseSelects()
{
    QFETCH(Qt::KeyboardModifiers, secondMods);
    QFETCH(int, count);
    QFETCH(CCellRange, range);
    QPointer<CGridCtrl> grid = MakeGrid(10, 5);
    // The first click, with no modifiers, must move the focus to the clicked cell.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CellCentre(grid, 2, 1));
    QCOMPARE(grid->GetFocusCell(), CCellID(2, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, secondMods, CellCentre(grid, 4, 3));
    QCOMPARE(grid->GetFocusCell(), CCellID(4, 3));
    QCOMPARE(grid->GetSelectedCount(), count);
    QCOMPARE(grid->GetSelectedCellRange(), range);
    // Fixed cells never select as cells.
    for (int c = 0; c < 5; ++c)
        QVERIFY(!grid->IsCellSelected(0, c));
    delete grid;
}

void TstGridCtrl::fineWheelScrolls()
{
    QPointer<CGridCtrl> grid = MakeGrid(200, 3);
    // The grid starts at the top, so any later position above 0 comes from the wheel events.
    QCOMPARE(grid->GetScrollPos32(Qt::Vertical), 0);
    const QPointF pos = CellCentre(grid, 3, 1);
    for (int i = 0; i < 4; ++i) {
        // The pixel delta is empty and the angle delta is -40, a third of the 120 units of one
        // standard wheel step. Four events add up to 160, and the position must move, so partial
        // steps have to count.
        QWheelEvent wheel(pos, grid->viewport()->mapToGlobal(pos), QPoint(), QPoint(0, -40),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid->viewport(), &wheel);
    }
    QVERIFY(grid->GetScrollPos32(Qt::Vertical) > 0);
    delete grid;
}

void TstGridCtrl::virtualCellsPerGrid()
{
    QPointer<CGridCtrl> first = new CGridCtrl(3, 3, 1, 1);
    QPointer<CGridCtrl> second = new CGridCtrl(3, 3, 1, 1);
    // Both grids switch to virtual mode, where the texts come from the GetDispInfo handlers below.
    // The counts are set again after the switch.
    first->SetVirtualMode(true);
    second->SetVirtualMode(true);
    for (CGridCtrl* grid : {first.data(), second.data()}) {
        grid->SetRowCount(3);
        grid->SetColumnCount(3);
    }
    // Each handler answers only for its own grid, with a different text, so a cell object shared
    // between the grids would show the other grid's text.
    connect(first, &CGridCtrl::GetDispInfo, first,
            [](GV_DISPINFO* info) { info->item.strText = QStringLiteral("first"); });
    connect(second, &CGridCtrl::GetDispInfo, second,
            [](GV_DISPINFO* info) { info->item.strText = QStringLiteral("second"); });
    // A cell of one grid keeps its text while the other grid fills its own.
    CGridCellBase* a = first->GetCell(1, 1);
    // The pointer from the first grid is kept across a call into the second grid, and reading it
    // again afterwards must still give "first".
    QVERIFY(a);
    QCOMPARE(a->GetText(), QStringLiteral("first"));
    QCOMPARE(second->GetItemText(1, 1), QStringLiteral("second"));
    QCOMPARE(a->GetText(), QStringLiteral("first"));
    delete first;
    delete second;
}

void TstGridCtrl::editing_data()
{
    QTest::addColumn<QString>("start"); // "key", "f2", "click", "dblclick"
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("endKey");
    QTest::addColumn<bool>("refuse");
    QTest::addColumn<QString>("text");
    QTest::addColumn<CCellID>("focus");
    // Starting with a key replaces the cell text with the typed character, while F2, a click or a
    // double click open the editor on the old text and append to it. Escape and a refusing owner
    // both keep "2,2". Tab and Down store the text and move the focus right or down.
    QTest::newRow("key replaces, enter keeps")
        << "key"
        << "x" << int(Qt::Key_Return) << false << "x" << CCellID(2, 2);
    QTest::newRow("f2 appends") << "f2"
                                << "y" << int(Qt::Key_Return) << false << "2,2y" << CCellID(2, 2);
    QTest::newRow("click appends")
        << "click"
        << "z" << int(Qt::Key_Return) << false << "2,2z" << CCellID(2, 2);
    QTest::newRow("double click appends")
        << "dblclick"
        << "w" << int(Qt::Key_Return) << false << "2,2w" << CCellID(2, 2);
    QTest::newRow("escape rolls back")
        << "key"
        << "q" << int(Qt::Key_Escape) << false << "2,2" << CCellID(2, 2);
    QTest::newRow("owner refuses") << "key"
                                   << "r" << int(Qt::Key_Return) << true << "2,2" << CCellID(2, 2);
    QTest::newRow("tab moves on") << "key"
                                  << "t" << int(Qt::Key_Tab) << false << "t" << CCellID(2, 3);
    QTest::newRow("down moves on") << "key"
                                   << "d" << int(Qt::Key_Down) << false << "d" << CCellID(3, 2);
}

void TstGridCtrl::editing()
{
    QFETCH(QString, start);
    QFETCH(QString, typed);
    QFETCH(int, endKey);
    QFETCH(bool, refuse);
    QFETCH(QString, text);
    QFETCH(CCellID, focus);
    QPointer<CGridCtrl> grid = MakeGrid(6, 5);
    // The window must be active before keyboard input is sent; the wait fails the run if
    // activation never comes.
    grid->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(grid));
    int endNotes = 0;
    // Each end-of-edit notification is counted. When the row asks for refusal, the handler writes
    // -1 into the result, which must leave the old text in the cell.
    connect(grid, &CGridCtrl::Notify, grid, [&](NM_GRIDVIEW* nm) {
        if (nm->code == GvnEndLabelEdit) {
            ++endNotes;
            if (refuse)
                nm->result = -1;
        }
    });
    const QPoint centre = CellCentre(grid, 2, 2);
    grid->SetFocusCell(2, 2);
    grid->setFocus();
    if (start == QLatin1String("key")) {
        // With "key", the typed text goes to the grid itself and the first character opens the
        // editor.
        QTest::keyClicks(grid.data(), typed);
    } else {
        if (start == QLatin1String("f2"))
            QTest::keyClick(grid.data(), Qt::Key_F2);
        else if (start == QLatin1String("click"))
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre);
        else {
            // A double click as a window system delivers it, on a cell that had no focus.
            grid->SetFocusCell(1, 1);
            // This first click only moves the focus onto (2,2), and no line editor may appear from
            // it.
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre);
            QVERIFY(!grid->viewport()->findChild<QLineEdit*>());
            // Press, double click and release follow the first click in the order a window system
            // delivers them.
            QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, centre);
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, centre);
            QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, centre);
        }
        auto* editor = grid->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        QTest::keyClicks(editor, typed);
    }
    // Pending events are processed before the editor is looked up, so an editor created through
    // the event queue is found too.
    QCoreApplication::processEvents();
    QPointer<QLineEdit> editor = grid->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    // The end key goes to the editor, not the grid. Return and Escape end the edit in place, while
    // Tab and Down also move the focus on.
    QTest::keyClick(editor.data(), Qt::Key(endKey));
    QCoreApplication::processEvents();
    QCOMPARE(grid->GetItemText(2, 2), text);
    QCOMPARE(grid->GetFocusCell(), focus);
    // Only the Escape row ends without a notification, with the text back to "2,2" and no refusal.
    // The refusing row also keeps "2,2" but is notified once.
    QCOMPARE(endNotes, text == QLatin1String("2,2") && !refuse ? 0 : 1);
    delete grid;
}

void TstGridCtrl::titleTipOnlyForClippedText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("focused");   // a window of the program has the focus
    QTest::addColumn<QString>("ending"); // what makes a shown tip go
    QTest::addColumn<bool>("shows");
    const QString wide(60, QLatin1Char('W'));
    // Column 2 is set 60 pixels wide in the test function. "ab" fits in it, but 60 "W" characters
    // do not.
    QTest::newRow("fits") << "ab" << true << "" << false;
    QTest::newRow("program without focus") << wide << false << "" << false;
    QTest::newRow("clipped, a key") << wide << true << "key" << true;
    QTest::newRow("clipped, the mouse leaves") << wide << true << "leave" << true;
    QTest::newRow("clipped, the grid hides") << wide << true << "hide" << true;
    QTest::newRow("clipped, the mouse moves on over the tip") << wide << true << "over" << true;
    QTest::newRow("clipped, a click on the tip") << wide << true << "click" << true;
}

void TstGridCtrl::titleTipOnlyForClippedText()
{
    QFETCH(QString, text);
    QFETCH(bool, focused);
    QFETCH(QString, ending);
    QFETCH(bool, shows);
    QPointer<CGridCtrl> grid = MakeGrid(4, 4);
    // When focused is false the window is never activated, so no window of the program holds the
    // focus when the mouse arrives.
    if (focused) {
        grid->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(grid));
    }
    grid->SetColumnWidth(2, 60);
    grid->SetItemText(2, 2, text);
    // The mouse moves onto the cell (sent straight to the grid: a move through the window
    // system would make the window active by itself).
    QMouseEvent move(QEvent::MouseMove, CellCentre(grid, 2, 2),
                     grid->viewport()->mapToGlobal(CellCentre(grid, 2, 2)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &move);
    // The QPointer lets the end of the function see whether the tip was destroyed together with
    // the grid.
    QPointer<CTitleTip> tip = grid->GetTitleTip();
    QCOMPARE(tip->isVisible(), shows);
    if (shows) {
        // A window of its own, starting at the cell and reaching past the grid's edge.
        QRect cell;
        grid->GetCellRect(2, 2, &cell);
        QVERIFY(tip->isWindow());
        // The tip's top-left corner equals the cell's top-left mapped from the viewport to the
        // screen, and its right edge lies past the grid's right edge.
        QCOMPARE(tip->geometry().topLeft(), grid->viewport()->mapToGlobal(cell.topLeft()));
        QVERIFY(tip->geometry().right() > grid->mapToGlobal(QPoint(grid->width(), 0)).x());
        QCOMPARE(tip->Text(), text);
        if (ending == QLatin1String("key")) {
            // A lone Shift press, which changes no cell, is enough to hide the tip.
            QTest::keyClick(grid.data(), Qt::Key_Shift);
        } else if (ending == QLatin1String("leave")) {
            // The tip itself appearing under the mouse does not count as leaving.
            QEvent leave(QEvent::Leave);
            QCursor::setPos(grid->viewport()->mapToGlobal(CellCentre(grid, 2, 2)));
            QApplication::sendEvent(grid->viewport(), &leave);
            QVERIFY(tip->isVisible());
            // With the cursor 50 pixels to the right of the grid, the same leave event now hides
            // the tip.
            QCursor::setPos(grid->mapToGlobal(QPoint(grid->width() + 50, 5)));
            QApplication::sendEvent(grid->viewport(), &leave);
        } else if (ending == QLatin1String("over") || ending == QLatin1String("click")) {
            // Over the tip within the cell nothing changes; past the cell it goes. A click
            // on it reaches the grid.
            const bool click = ending == QLatin1String("click");
            // inCell is three pixels right of the cell centre, still inside the cell and under the
            // tip. beyond is 20 pixels past the cell's right edge, at the same height.
            const QPoint inCell = CellCentre(grid, 2, 2) + QPoint(3, 0);
            const QPoint beyond(cell.right() + 20, cell.center().y());
            const QPoint at = click ? inCell : beyond;
            const QPoint global = grid->viewport()->mapToGlobal(at);
            QMouseEvent stay(
                QEvent::MouseMove, tip->mapFromGlobal(grid->viewport()->mapToGlobal(inCell)),
                grid->viewport()->mapToGlobal(inCell), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            // The first move is sent to the tip at a point inside the cell and must leave the tip
            // shown.
            QApplication::sendEvent(tip, &stay);
            QVERIFY(tip->isVisible());
            QMouseEvent mouse(click ? QEvent::MouseButtonPress : QEvent::MouseMove,
                              tip->mapFromGlobal(global), global,
                              click ? Qt::LeftButton : Qt::NoButton,
                              click ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(tip, &mouse);
            // After a plain move nothing was clicked, so the focus stays the invalid default
            // CCellID(). A press on the tip inside the cell sets the focus to (2,2), showing that
            // the press reached the grid.
            QCOMPARE(grid->GetFocusCell(), click ? CCellID(2, 2) : CCellID());
        } else {
            grid->hide();
        }
        QVERIFY(!tip->isVisible());
    }
    delete grid;
    // Deleting the grid has destroyed the tip as well, which the null QPointer shows.
    QVERIFY(!tip);
}

void TstGridCtrl::hiddenColumnSkippedAndPainted()
{
    QPointer<CGridCtrl> grid = MakeGrid(5, 5);
    grid->SetItemBkColour(2, 3, Qt::green);
    // Width 0 hides column 2, and the green background on (2,3) marks the cell just past it.
    grid->SetColumnWidth(2, 0);
    grid->SetFocusCell(2, 1);
    // Right from column 1 must jump over the hidden column 2 and land on column 3.
    QTest::keyClick(grid.data(), Qt::Key_Right);
    QCOMPARE(grid->GetFocusCell(), CCellID(2, 3));
    // Column 3 starts straight after column 1.
    QRect one, three;
    grid->GetCellRect(2, 1, &one);
    grid->GetCellRect(2, 3, &three);
    QCOMPARE(three.left(), one.right() + 1);
    delete grid;
}

void TstGridCtrl::gridLinesPainted_data()
{
    // lines holds a CGridCtrl grid-line mode, and the two flags say whether a vertical and a
    // horizontal line of the set colour are expected.
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<bool>("horizontal");
    QTest::newRow("none") << int(CGridCtrl::GvlNone) << false << false;
    QTest::newRow("horizontal") << int(CGridCtrl::GvlHorz) << false << true;
    QTest::newRow("vertical") << int(CGridCtrl::GvlVert) << true << false;
    QTest::newRow("both") << int(CGridCtrl::GvlBoth) << true << true;
}

void TstGridCtrl::gridLinesPainted()
{
    QFETCH(int, lines);
    QFETCH(bool, vertical);
    QFETCH(bool, horizontal);
    QPointer<CGridCtrl> grid = MakeGrid(6, 5);
    grid->SetGridLines(lines);
    grid->SetGridLineColor(Qt::magenta);
    QRect rect;
    QVERIFY(grid->GetCellRect(2, 2, &rect));
    const QImage image = grid->viewport()->grab().toImage();
    const QColor line(Qt::magenta);
    // The right edge of cell (2,2) at half height holds the vertical line, and its bottom edge at
    // half width holds the horizontal one. Each must be magenta exactly when the mode draws that
    // direction.
    QCOMPARE(image.pixelColor(rect.right(), rect.center().y()) == line, vertical);
    QCOMPARE(image.pixelColor(rect.center().x(), rect.bottom()) == line, horizontal);
    // Fixed cells carry no grid lines of the grid-line colour, and the text area none.
    QRect fixed;
    QVERIFY(grid->GetCellRect(0, 2, &fixed));
    QVERIFY(image.pixelColor(fixed.center()) != line);
    QVERIFY(image.pixelColor(rect.left() + 1, rect.top() + 1) != line);
    delete grid;
}

void TstGridCtrl::columnDividerDrag_data()
{
    QTest::addColumn<bool>("resize");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("width"); // -1: unchanged
    // The new width runs from the column's left edge to where the button went up.
    QTest::newRow("wider") << true << 30 << 29;
    QTest::newRow("past the left edge hides") << true << -500 << 0;
    // With resizing off, the same drag over the heading selects cells and leaves the width alone.
    QTest::newRow("resize off selects") << false << 30 << -1;
}

void TstGridCtrl::columnDividerDrag()
{
    QFETCH(bool, resize);
    QFETCH(int, dx);
    QFETCH(int, width);
    QPointer<CGridCtrl> grid = MakeGrid(6, 5);
    grid->SetColumnResize(resize);
    const int before = grid->GetColumnWidth(2);
    QRect heading;
    grid->GetCellRect(0, 2, &heading);
    const QPoint divider(heading.right(), heading.center().y());
    // The mouse hovers on the divider before the press, and the drag passes a midpoint, so the
    // grid sees hover, press, two moves and release in that order.
    QTest::mouseMove(grid->viewport(), divider);
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, divider);
    QTest::mouseMove(grid->viewport(), divider + QPoint(dx / 2, 0));
    QTest::mouseMove(grid->viewport(), divider + QPoint(dx, 0));
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, divider + QPoint(dx, 0));
    if (width < 0) {
        QCOMPARE(grid->GetColumnWidth(2), before);
        QVERIFY(grid->GetSelectedCount() > 0);
    } else {
        // A width of 0 in the row means the column is hidden, with no offset from its old width.
        QCOMPARE(grid->GetColumnWidth(2), width ? before + width : 0);
    }
    delete grid;
}

void TstGridCtrl::lastNarrowColumnSizedAtEdge_data()
{
    QTest::addColumn<bool>("rows"); // the twin: the last row, at the table's bottom edge
    QTest::addColumn<int>("size");
    QTest::newRow("narrow column") << false << 2;
    QTest::newRow("hidden column") << false << 0;
    QTest::newRow("narrow row") << true << 2;
    QTest::newRow("hidden row") << true << 0;
}

void TstGridCtrl::lastNarrowColumnSizedAtEdge()
{
    QFETCH(bool, rows);
    QFETCH(int, size);
    QPointer<CGridCtrl> grid = MakeGrid(5, 4);
    for (int col = 0; col < 4; ++col)
        grid->SetColumnWidth(col, 60);
    for (int row = 0; row < 5; ++row)
        grid->SetRowHeight(row, 20);
    // Column 3 is the last of four columns and row 4 the last of five, after every heading is made
    // 60 wide and every row 20 tall.
    const int last = rows ? 4 : 3;
    if (rows)
        grid->SetRowHeight(last, size);
    else
        grid->SetColumnWidth(last, size);
    // One pixel inside the table's edge, in the headings; then 40 pixels further out.
    const int edge = rows ? 4 * 20 + size : 3 * 60 + size;
    const QPoint press = rows ? QPoint(30, edge - 1) : QPoint(edge - 1, 10);
    const QPoint release = press + (rows ? QPoint(0, 40) : QPoint(40, 0));
    QTest::mouseMove(grid->viewport(), press);
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, press);
    QTest::mouseMove(grid->viewport(), (press + release) / 2);
    QTest::mouseMove(grid->viewport(), release);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, release);
    // The last one opens; the one before it keeps its size.
    const int origin = edge - size;
    if (rows) {
        QCOMPARE(grid->GetRowHeight(last), release.y() - origin);
        QCOMPARE(grid->GetRowHeight(last - 1), 20);
    } else {
        QCOMPARE(grid->GetColumnWidth(last), release.x() - origin);
        QCOMPARE(grid->GetColumnWidth(last - 1), 60);
    }
    delete grid;
}

void TstGridCtrl::dividerDoubleClickAutoSizes()
{
    QPointer<CGridCtrl> grid = MakeGrid(6, 5);
    // The advance of 40 "M" characters in the grid's font is the least width the auto-size must
    // reach.
    grid->SetItemText(3, 2, QString(40, QLatin1Char('M')));
    const int wide = QFontMetrics(grid->font()).horizontalAdvance(QString(40, QLatin1Char('M')));
    QRect heading;
    grid->GetCellRect(0, 2, &heading);
    const QPoint divider(heading.right(), heading.center().y());
    // A single click on the divider comes first, then press, double click and release, as a window
    // system delivers a double click.
    QTest::mouseMove(grid->viewport(), divider);
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, divider);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, divider);
    QTest::mouseMove(grid->viewport(), divider);
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, divider);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, divider);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, divider);
    // Only a lower bound is checked, so any extra space the grid adds around the text still
    // passes.
    QVERIFY(grid->GetColumnWidth(2) >= wide);
    delete grid;
}

void TstGridCtrl::multiLineKeepsOneEditor()
{
    QPointer<CGridCtrl> grid = MakeGrid(4, 4);
    QVERIFY(QTest::qWaitForWindowActive(grid));
    auto cell = CGridCellMultiLine::CreateObject();
    cell->SetText(QStringLiteral("line"));
    // The multi-line cell replaces the default cell at (2,2) and is moved into the grid.
    QVERIFY(grid->SetCell(2, 2, std::move(cell)));
    grid->SetFocusCell(2, 2);
    grid->setFocus();
    QTest::keyClick(grid.data(), Qt::Key_F2);
    // F2 has already opened an editor. Starting the edit again on the same cell with the mouse
    // start value must reuse it, so exactly one plain-text editor is a child of the viewport.
    grid->OnEditCell(2, 2, QPoint(-1, -1), kGridMouseStart);
    QCoreApplication::processEvents();
    QCOMPARE(grid->viewport()->findChildren<QPlainTextEdit*>().size(), 1);
    auto* editor = grid->viewport()->findChild<QPlainTextEdit*>();
    // A mouse start types nothing into the text.
    QCOMPARE(editor->toPlainText(), QStringLiteral("line"));
    QVERIFY(grid->GetCell(2, 2)->IsEditing());
    grid->EndEditing();
    QVERIFY(!grid->GetCell(2, 2)->IsEditing());
    delete grid;
}

void TstGridCtrl::editorsEndBeforeTheirCellsGo_data()
{
    // How the editor comes to be on a cell other than the focus cell, which cell it is, and
    // for rows that move under it where its text "a" lands (none: the editor stays open).
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<CCellID>("edited");
    QTest::addColumn<CCellID>("landed");
    QTest::newRow("a second edit elsewhere") << "second" << CCellID(3, 3) << CCellID();
    QTest::newRow("focus moved on") << "focus" << CCellID(2, 2) << CCellID();
    QTest::newRow("edited row removed") << "rows" << CCellID(3, 3) << CCellID();
    // Inserting at 1 pushes row 2 down to row 3, so "a" is expected at (3,2). Inserting at 3
    // leaves row 2 in place and its editor open.
    QTest::newRow("row inserted above") << "insert 1" << CCellID(2, 2) << CCellID(3, 2);
    QTest::newRow("row inserted below") << "insert 3" << CCellID(2, 2) << CCellID();
    // Descending by column 0 the rows 1..5 turn round: row 2 goes to row 4.
    QTest::newRow("rows sorted") << "sort" << CCellID(2, 2) << CCellID(4, 2);
}

void TstGridCtrl::editorsEndBeforeTheirCellsGo()
{
    QFETCH(QString, sequence);
    QFETCH(CCellID, edited);
    QFETCH(CCellID, landed);
    QPointer<CGridCtrl> grid = MakeGrid(6, 5);
    grid->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(grid));
    QList<CCellID> ended;
    // Ended edits are recorded by cell. The connection's context is the test object rather than
    // the grid, and the recorded list is read again after the grid is deleted.
    connect(grid, &CGridCtrl::Notify, this, [&](NM_GRIDVIEW* nm) {
        if (nm->code == GvnEndLabelEdit)
            ended.append(CCellID(nm->iRow, nm->iColumn));
    });
    // Only visible line editors count, so a hidden editor left behind as a child is not counted as
    // open.
    const auto openEditors = [&grid] {
        int open = 0;
        for (QLineEdit* editor : grid->viewport()->findChildren<QLineEdit*>())
            open += editor->isVisible() ? 1 : 0;
        return open;
    };
    // For "rows", the edit starts on the cell that will be removed, (3,3). Every other sequence
    // starts on (2,2).
    grid->SetFocusCell(sequence == QLatin1String("rows") ? edited : CCellID(2, 2));
    grid->setFocus();
    // Pressing A on the focus cell opens its editor with the text "a".
    QTest::keyClick(grid.data(), Qt::Key_A);
    // "second" opens a new edit on (3,3), which must be the one left open. The other sequences
    // move the focus to (4,4) and leave the editor behind on (2,2).
    if (sequence == QLatin1String("second"))
        grid->OnEditCell(3, 3, QPoint(-1, -1), 'b');
    else if (sequence != QLatin1String("rows"))
        grid->SetFocusCell(4, 4);
    QCoreApplication::processEvents();
    QCOMPARE(openEditors(), 1);
    ended.clear();

    if (sequence == QLatin1String("rows")) {
        // The editor ends while its row is still there, and no editor outlives its cell.
        QVERIFY(grid->SetRowCount(edited.row));
        QCOMPARE(ended, QList<CCellID>({edited}));
        QCOMPARE(openEditors(), 0);
        delete grid;
        // Deleting the grid afterwards must not add a second notification.
        QCOMPARE(ended.size(), 1);
        return;
    }
    if (sequence.startsWith(QLatin1String("insert")))
        QVERIFY(grid->InsertRow(QString(), sequence.back().digitValue()) >= 0);
    else if (sequence == QLatin1String("sort"))
        QVERIFY(grid->SortTextItems(0, false));
    if (landed.IsValid()) {
        // The text went to its own cell before the rows moved, and went with it.
        QCOMPARE(ended, QList<CCellID>({edited}));
        QCOMPARE(openEditors(), 0);
        QCOMPARE(grid->GetItemText(landed.row, landed.col), QStringLiteral("a"));
        // Column 0 of the landing row still reads the original "2,0", showing that the whole row
        // moved with the text.
        QCOMPARE(grid->GetItemText(landed.row, 0), QStringLiteral("%1,0").arg(edited.row));
        delete grid;
        QCOMPARE(ended.size(), 1);
        return;
    }
    // Rows inserted below leave the editor open on (2,2), away from the focus at (4,4).
    QCOMPARE(openEditors(), 1);
    QVERIFY(grid->GetFocusCell() != edited);
    // The owner hears the end of the edit while the grid is still whole; the grid's own
    // window going away later finds nothing left open.
    delete grid;
    QVERIFY(!grid);
    QCOMPARE(ended, QList<CCellID>({edited}));
}

void TstGridCtrl::ensureVisibleLandsInPlace_data()
{
    // Row heights and column widths repeat their pattern over the non-fixed rows and
    // columns; the grid starts at the given scroll position. The landing positions are those
    // the grid reached when it scrolled line by line, walking from the first row each time.
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<QList<int>>("heights");
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<QPoint>("start"); // horizontal, vertical
    QTest::addColumn<CCellID>("target");
    QTest::addColumn<QPoint>("landing");

    const QList<int> even{20};
    const QList<int> wide{90};
    QTest::newRow("last row") << 1000 << 5 << even << wide << QPoint(0, 0) << CCellID(999, 4)
                              << QPoint(82, 19717);
    QTest::newRow("middle row") << 1000 << 5 << even << wide << QPoint(0, 0) << CCellID(500, 2)
                                << QPoint(0, 9740);
    // A target already on screen leaves both positions at 0. The fixed cell (0,0) keeps the
    // vertical position at its start of 5000.
    QTest::newRow("already in view")
        << 1000 << 5 << even << wide << QPoint(0, 0) << CCellID(3, 2) << QPoint(0, 0);
    QTest::newRow("back to the top")
        << 1000 << 5 << even << wide << QPoint(400, 100000) << CCellID(3, 1) << QPoint(0, 37);
    QTest::newRow("fixed cell") << 1000 << 5 << even << wide << QPoint(400, 5000) << CCellID(0, 0)
                                << QPoint(82, 5000);
    QTest::newRow("mixed heights") << 1500 << 5 << QList<int>{10, 25, 40, 7} << wide << QPoint(0, 0)
                                   << CCellID(777, 3) << QPoint(0, 15655);
    QTest::newRow("mixed heights, from inside a row")
        << 1500 << 5 << QList<int>{10, 25, 40, 7} << wide << QPoint(0, 1234) << CCellID(1499, 1)
        << QPoint(0, 30480);
    QTest::newRow("mixed heights, back up") << 1500 << 5 << QList<int>{10, 25, 40, 7} << wide
                                            << QPoint(0, 20001) << CCellID(2, 1) << QPoint(0, 10);
    QTest::newRow("hidden rows") << 1200 << 5 << QList<int>{20, 0, 0, 31, 0, 12} << wide
                                 << QPoint(0, 0) << CCellID(1199, 2) << QPoint(0, 12325);
    // Row 602 takes heights[601 % 6] = heights[1] = 0, so the target itself is hidden.
    QTest::newRow("hidden target row") << 1200 << 5 << QList<int>{20, 0, 0, 31, 0, 12} << wide
                                       << QPoint(0, 0) << CCellID(602, 2) << QPoint(0, 6048);
    QTest::newRow("hidden rows, back up") << 1200 << 5 << QList<int>{20, 0, 0, 31, 0, 12} << wide
                                          << QPoint(0, 9000) << CCellID(4, 2) << QPoint(0, 11);
    QTest::newRow("rows taller than the view")
        << 300 << 5 << QList<int>{20, 20, 400} << wide << QPoint(0, 0) << CCellID(200, 1)
        << QPoint(0, 29040);
    QTest::newRow("last row taller than the view")
        << 301 << 5 << QList<int>{20, 20, 400} << wide << QPoint(0, 0) << CCellID(300, 1)
        << QPoint(0, 43600);
    QTest::newRow("back from a tall last row")
        << 301 << 5 << QList<int>{20, 20, 400} << wide << QPoint(0, 100000) << CCellID(150, 1)
        << QPoint(0, 22877);
    // With widths {90, 0, 150, 33}, column c takes widths[(c - 1) % 4], so columns 2, 6, 10 and so
    // on are hidden.
    QTest::newRow("last column") << 50 << 40 << even << QList<int>{90, 0, 150, 33} << QPoint(0, 0)
                                 << CCellID(5, 39) << QPoint(2419, 0);
    QTest::newRow("columns, back") << 50 << 40 << even << QList<int>{90, 0, 150, 33}
                                   << QPoint(2000, 0) << CCellID(5, 2) << QPoint(89, 0);
    QTest::newRow("column wider than the view")
        << 50 << 12 << even << QList<int>{60, 500} << QPoint(0, 0) << CCellID(40, 10)
        << QPoint(2300, 540);
    QTest::newRow("both ways at once")
        << 2000 << 40 << QList<int>{18, 0, 33} << QList<int>{90, 0, 150, 33} << QPoint(1500, 30000)
        << CCellID(17, 37) << QPoint(2268, 267);
}

void TstGridCtrl::ensureVisibleLandsInPlace()
{
    QFETCH(int, rows);
    QFETCH(int, cols);
    QFETCH(QList<int>, heights);
    QFETCH(QList<int>, widths);
    QFETCH(QPoint, start);
    QFETCH(CCellID, target);
    QFETCH(QPoint, landing);

    QPointer<CGridCtrl> grid = MakeGrid(rows, cols, false);
    // Drawing stays off while the sizes change and is turned back on before the scroll positions
    // are set.
    grid->AllowDraw(false);
    // The pattern starts at the first non-fixed row: with {10, 25, 40, 7}, row 1 is 10 high, row 4
    // is 7 and row 5 is 10 again. Row 0 and column 0 keep their default sizes.
    for (int r = 1; r < rows; ++r)
        grid->SetRowHeight(r, heights.at((r - 1) % heights.size()));
    for (int c = 1; c < cols; ++c)
        grid->SetColumnWidth(c, widths.at((c - 1) % widths.size()));
    grid->AllowDraw(true, true);
    // The start point's x is the horizontal position and its y the vertical one. Both are set
    // before EnsureVisible, so it scrolls from there.
    grid->SetScrollPos32(Qt::Horizontal, start.x());
    grid->SetScrollPos32(Qt::Vertical, start.y());
    grid->EnsureVisible(target);
    const QPoint landed(grid->GetScrollPos32(Qt::Horizontal), grid->GetScrollPos32(Qt::Vertical));
    QCOMPARE(landed, landing);
    delete grid;
}

void TstGridCtrl::extentFollowsEveryChange()
{
    // The grid keeps its whole height and width as it goes; after each change they are still
    // the sums of the rows and columns.
    QPointer<CGridCtrl> grid = MakeGrid(10, 4);
    // Each entry pairs a name, printed when a check fails, with one change. The changes run in
    // order on the same grid, so each starts from the state the previous one left.
    const QList<std::pair<const char*, std::function<void()>>> changes{
        {"more rows", [&] { grid->SetRowCount(50); }},
        {"rows of many heights",
         [&] {
             for (int r = 1; r < 50; ++r)
                 grid->SetRowHeight(r, 10 + r * 7 % 40);
         }},
        {"a row height", [&] { grid->SetRowHeight(3, 77); }},
        {"a row inserted with a heading", [&] { grid->InsertRow(QStringLiteral("Tall\nx"), 5); }},
        {"a row appended", [&] { grid->InsertRow(QString()); }},
        {"fewer rows", [&] { grid->SetRowCount(20); }},
        {"rows sorted", [&] { grid->SortTextItems(1, true); }},
        {"rows auto-sized", [&] { grid->AutoSizeRows(); }},
        {"a row auto-sized", [&] { grid->AutoSizeRow(2); }},
        {"more columns", [&] { grid->SetColumnCount(8); }},
        {"a column hidden", [&] { grid->SetColumnWidth(2, 0); }},
        {"a column auto-sized", [&] { grid->AutoSizeColumn(1); }},
        {"fewer columns", [&] { grid->SetColumnCount(3); }},
        {"fixed rows past the end", [&] { grid->SetFixedRowCount(30); }},
        {"created anew", [&] { grid->Create(QRect(0, 0, 300, 200), nullptr, 1); }},
        {"emptied", [&] { grid->DeleteAllItems(); }},
        {"virtual rows",
         [&] {
             grid->SetVirtualMode(true);
             grid->SetColumnCount(2);
             grid->InsertRow(QString());
             grid->SetRowCount(1000);
         }},
    };
    for (const auto& [name, change] : changes) {
        change();
        // The sums use long and include the fixed rows and columns, and they are compared with the
        // grid's virtual height and width.
        long height = 0;
        for (int r = 0; r < grid->GetRowCount(); ++r)
            height += grid->GetRowHeight(r);
        long width = 0;
        for (int c = 0; c < grid->GetColumnCount(); ++c)
            width += grid->GetColumnWidth(c);
        QVERIFY2(grid->GetVirtualHeight() == height && grid->GetVirtualWidth() == width, name);
        // top must be the first row whose start, counted from the first non-fixed row, is at or
        // past each scroll position, capped at the last row. top and y carry over because
        // positions only grow. With heights 10 and 20 from row 1, position 0 gives row 1,
        // positions 1 to 10 give row 2, and 11 to 30 give row 3.
        for (int at = 0, top = grid->GetFixedRowCount(), y = 0;
             at <= grid->verticalScrollBar()->maximum(); ++at) {
            for (grid->SetScrollPos32(Qt::Vertical, at); top < grid->GetRowCount() - 1 && y < at;)
                y += grid->GetRowHeight(top++);
            QVERIFY2(grid->GetTopleftNonFixedCell().row == top, name); // the row starting there
        }
    }
    delete grid;
}

void TstGridCtrl::scrollBarsReachInsertedRows()
{
    // Rows inserted one by one, by a fill, a paste or a single insertion, leave the bars to
    // one reset after them; whether the user drags the bar to its end once the window has
    // taken them in, or the grid scrolls at once, the last row comes into view.
    QPointer<CGridCtrl> grid = MakeGrid(2, 3);
    // Drags the bar to its maximum as a user would, then asks whether the last row is visible.
    const auto lastRowShowsAtBarEnd = [&] {
        QScrollBar* bar = grid->verticalScrollBar();
        bar->setValue(bar->maximum());
        return grid->IsCellVisible(grid->GetRowCount() - 1, 1);
    };
    // One hundred single insertions at the end take the grid from 2 rows to 102, and the next
    // insertion makes 103.
    for (int r = 0; r < 100; ++r)
        grid->InsertRow(QString());
    // Pending events run first, as when the window has taken in the inserted rows.
    QCoreApplication::processEvents();
    QVERIFY(lastRowShowsAtBarEnd());

    grid->InsertRow(QString());
    QCoreApplication::processEvents();
    QVERIFY(lastRowShowsAtBarEnd());

    // One hundred rows inserted at position 1 bring the grid to 203 rows. Here EnsureVisible is
    // called at once, with no events processed in between.
    for (int r = 0; r < 100; ++r)
        grid->InsertRow(QString(), 1);
    grid->EnsureVisible(grid->GetRowCount() - 1, 1);
    QVERIFY(grid->IsCellVisible(grid->GetRowCount() - 1, 1));

    QMimeData lines;
    // The text holds one hundred lines of "x", and pasting them at (1,1) adds 100 rows, from 203
    // to 303.
    lines.setText(QStringLiteral("x\n").repeated(100));
    QVERIFY(grid->PasteTextToGrid(CCellID(1, 1), &lines));
    QCOMPARE(grid->GetRowCount(), 303);
    QVERIFY(lastRowShowsAtBarEnd());
    delete grid;
}

void TstGridCtrl::autoSizedRowsKeepLaidOutHeights_data()
{
    // In the project view's font (1) or the application's, beside an image (2).
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("tall glyphs, line breaks") << "\u01FA\u0303\u0303 \U0001D538\r\nb\nc" << 1;
    QTest::newRow("image") << "x" << 2;
}

void TstGridCtrl::autoSizedRowsKeepLaidOutHeights()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    CGridCtrl grid(2, 1, 1, 0); // a fixed row and a normal one
    // Bit 1 of kind picks Courier New at 10 points, and bit 2 puts image 0 beside the text.
    // "empty" uses neither.
    grid.setFont(kind & 1 ? QFont(QStringLiteral("Courier New"), 10) : QApplication::font());
    // The only image is 9 by 40 pixels, taller than a line of text in either font.
    grid.SetImageList({QPixmap(9, 40)});
    for (int row = 0; row < 2; ++row) {
        // Kinds without the image bit pass index -1. Any failing call among the three fails the
        // check.
        QVERIFY(grid.SetItemText(row, 0, text) && grid.SetItemImage(row, 0, kind & 2 ? 0 : -1) &&
                grid.AutoSizeRow(row));
        // Both the fixed row 0 and the normal row 1 must end exactly as tall as their cell's
        // extent. The grid is a local object that is never shown.
        QCOMPARE(grid.GetRowHeight(row), grid.GetCell(row, 0)->GetCellExtent().height());
    }
}

// QTEST_MAIN gives the program a main that creates the application and runs every slot of
// TstGridCtrl. The moc include is needed because the Q_OBJECT class is declared in this source
// file.
QTEST_MAIN(TstGridCtrl)
#include "tst_gridctrl.moc"
