/*
 * Draws, prints and measures one grid cell. A colour the cell leaves invalid falls back to the
 * default cell for its fixed-row and fixed-column kind, then to the grid's palette. Draw and
 * PrintCell follow the same order: background, a raised or sunken edge for fixed cells under grid
 * lines, margins, image, then text through GridText. Draw also adds the focus frame and, in row 0,
 * the sort arrow. Every size query goes through TextExtent and CellExtentAround, which add
 * margins, the image and the grid-line pixel.
 */
#include "controls/grid/cgridcellbase.h"

#include "controls/grid/cgridctrl.h"
#include "controls/grid/cgriddefaultcell.h"
#include "controls/grid/cgridtext.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

namespace {

// A cell rectangle carries its right and bottom grid-line pixel; the area inside the lines
// ends one pixel before.
QRect Inner(const QRect& r)
{
    // Example: left 10, top 20, right 50, bottom 40 gives an inner rectangle whose right is 49 and
    // bottom is 39.
    return QRect(QPoint(r.left(), r.top()), QPoint(r.right() - 1, r.bottom() - 1));
}

// The whole rectangle, grid-line pixels included.
QRect Grown(const QRect& r)
{
    return r;
}

int WidthOf(const QRect& r)
{
    // Unlike QRect::width(), which is right - left + 1, a one-pixel-wide rectangle gives 0 here,
    // so Draw and PrintCell draw nothing into it.
    return r.right() - r.left();
}

int HeightOf(const QRect& r)
{
    return r.bottom() - r.top();
}

} // namespace

CGridCellBase::~CGridCellBase() = default;

CGridDefaultCell* CGridCellBase::GetDefaultCell() const
{
    // Without a grid there is no default cell, and colour fallback and Draw stop at this step.
    CGridCtrl* grid = GetGrid();
    if (!grid)
        return nullptr;
    return grid->GetDefaultCell(IsFixedRow(), IsFixedCol());
}

void CGridCellBase::CopyFrom(const CGridCellBase& cell)
{
    // Copying a cell onto itself is a no-op.
    if (&cell == this)
        return;
    SetGrid(cell.GetGrid());
    SetText(cell.GetText());
    SetImage(cell.GetImage());
    SetData(cell.GetData());
    SetState(cell.GetState());
    SetFormat(cell.GetFormat());
    SetTextClr(cell.GetTextClr());
    SetBackClr(cell.GetBackClr());
    // A source that uses the default font hands over no font rather than its font object.
    SetFont(cell.IsDefaultFont() ? nullptr : cell.GetFont());
    SetMargin(cell.GetMargin());
}

QColor CGridCellBase::ResolvedTextClr() const
{
    // An invalid colour means the cell sets none. The fallback goes cell, then default cell, then
    // palette WindowText (Base for the background), and the result can stay invalid without a
    // grid.
    QColor colour = GetTextClr();
    if (!colour.isValid()) {
        if (const CGridDefaultCell* def = GetDefaultCell())
            colour = def->GetTextClr();
    }
    if (!colour.isValid() && GetGrid())
        colour = GetGrid()->palette().color(QPalette::WindowText);
    return colour;
}

QColor CGridCellBase::ResolvedBackClr() const
{
    QColor colour = GetBackClr();
    if (!colour.isValid()) {
        if (const CGridDefaultCell* def = GetDefaultCell())
            colour = def->GetBackClr();
    }
    if (!colour.isValid() && GetGrid())
        colour = GetGrid()->palette().color(QPalette::Base);
    return colour;
}

const CGridFont& CGridCellBase::FontForMeasuring() const
{
    // The static default font lets the returned reference outlive the call when the cell has no
    // font.
    static const CGridFont fallback;
    const CGridFont* font = GetFont();
    return font ? *font : fallback;
}

QSize CGridCellBase::Turned(const QSize& extent) const
{
    if (!FontForMeasuring().IsVertical())
        return extent;
    // A vertical font swaps the axes and lengthens the run by four margins. Example: 60x14 with
    // margin 2 becomes 14x68.
    return {extent.height(), extent.width() + 4 * int(GetMargin())};
}

void CGridCellBase::DrawFixedEdge(QPainter& painter, const QRect& rect, bool sunken) const
{
    // The grid is used unchecked; both callers have already returned when it is null.
    const QPalette& pal = GetGrid()->palette();
    const QColor light = pal.color(QPalette::Light);
    const QColor dark = pal.color(QPalette::Shadow);
    const QRect r = sunken ? Grown(rect) : rect;
    const QPoint tl(r.left(), r.top());
    const QPoint tr(r.right(), r.top());
    const QPoint bl(r.left(), r.bottom());
    const QPoint br(r.right(), r.bottom());
    // Raised: light on top and left, dark on right and bottom; sunken the other way round.
    painter.setPen(sunken ? dark : light);
    painter.drawLine(tr, tl);
    painter.drawLine(tl, bl);
    painter.setPen(sunken ? light : dark);
    painter.drawLine(tr, br);
    painter.drawLine(br, bl);
}

void CGridCellBase::DrawSortArrow(QPainter& painter, int col, QRect& rect) const
{
    const CGridCtrl* grid = GetGrid();
    // The grid is dereferenced unchecked; Draw, the only caller, has checked it.
    if (col != grid->GetSortColumn())
        return;
    // The arrow side is the font height minus 4, cut to the cell height minus 4. Example: font
    // height 16 gives 12, but a cell 10 high gives 6.
    int s = painter.fontMetrics().height() - 4;
    if (s >= HeightOf(rect))
        s = HeightOf(rect) - 4;
    // When the arrow would not fit beside the left edge, nothing is drawn and rect keeps its
    // width.
    if (rect.left() + s >= rect.right())
        return;
    // Under text that reads upwards the arrow sits in the middle, and the text keeps the
    // cell's whole width.
    const bool upwards = FontForMeasuring().nEscapement == 900;
    const int y = rect.bottom() - s - 2;
    const int x = upwards ? (rect.right() + rect.left() - s) / 2 : rect.right() - s;
    const QPalette& pal = grid->palette();
    const QPen shadow(pal.color(QPalette::Dark), 0);
    const QPen light(pal.color(QPalette::Light), 0);
    auto triangle = [&](const QPen& pen, int dx, int dy, bool up) {
        painter.setPen(pen);
        QPolygon poly;
        if (up)
            poly << QPoint(x + dx, y + s + dy) << QPoint(x + s / 2 + dx, y + dy)
                 << QPoint(x + s + dx, y + s + dy) << QPoint(x + dx, y + s + dy);
        else
            poly << QPoint(x + dx, y + dy) << QPoint(x + s / 2 + dx, y + s + dy)
                 << QPoint(x + s + dx, y + dy) << QPoint(x + dx, y + dy);
        painter.drawPolyline(poly);
    };
    const bool up = grid->GetSortAscending();
    // Drawing the light copy one pixel down and right first, then the shadow on top, gives an
    // embossed outline.
    triangle(light, 1, 1, up);
    triangle(shadow, 0, 0, up);
    // The text area loses the arrow's width so the text does not run under the arrow.
    if (!upwards)
        rect.setRight(rect.right() - s);
}

bool CGridCellBase::Draw(QPainter* painter, int row, int col, QRect rect, bool bEraseBkgnd)
{
    CGridCtrl* grid = GetGrid();
    if (!grid || !painter || WidthOf(rect) <= 0 || HeightOf(rect) <= 0)
        return false;
    const CGridDefaultCell* def = GetDefaultCell();
    if (!def)
        return false;
    // Every path after this save reaches the restore at the end, so the painter leaves in its
    // caller's state.
    painter->save();
    const QPalette& pal = grid->palette();

    QColor textClr = ResolvedTextClr();
    QColor backClr = ResolvedBackClr();
    // A cell with its own background is always filled, whatever the caller asked.
    if (GetBackClr().isValid())
        bEraseBkgnd = true;

    // An unfocused cell shows selection by fill alone. A focused or drop-highlighted cell gets a
    // frame as well, and the highlight only when it is also selected.
    if (!IsFocused() && !IsDropHighlighted()) {
        if (IsSelected()) {
            painter->fillRect(Grown(rect), pal.color(QPalette::Highlight));
            textClr = pal.color(QPalette::HighlightedText);
        } else if (bEraseBkgnd) {
            painter->fillRect(Grown(rect), backClr);
        }
    } else {
        if (IsSelected()) {
            backClr = pal.color(QPalette::Highlight);
            textClr = pal.color(QPalette::HighlightedText);
            bEraseBkgnd = true;
        }
        if (bEraseBkgnd)
            painter->fillRect(Grown(rect), backClr);
        // With grid lines the frame stays inside them; without, it takes the line pixels.
        QRect frame = grid->GetGridLines() != CGridCtrl::GvlNone ? Inner(rect) : Grown(rect);
        if (grid->GetFrameFocusCell()) {
            painter->setPen(QPen(textClr, 0));
            painter->setBrush(Qt::NoBrush);
            // A stroked rectangle covers its size plus the pen width, so it is shrunk by one pixel
            // to stay inside frame.
            painter->drawRect(frame.adjusted(0, 0, -1, -1));
        }
    }

    if (IsFixed() && grid->GetGridLines() != CGridCtrl::GvlNone) {
        const CCellID focus = grid->GetFocusCell();
        // The edge is drawn sunken only while focus tracking is on and the valid focus cell shares
        // this cell's row or column.
        const bool raised = !grid->GetTrackFocusCell() || !focus.IsValid() ||
                            (focus.row != row && focus.col != col);
        DrawFixedEdge(*painter, Inner(rect), !raised);
        // The text area steps in past the one-pixel edge lines.
        rect.adjust(1, 1, -1, -1);
    }

    painter->setFont(FontForMeasuring().font);
    painter->setPen(textClr);

    const int margin = int(GetMargin());
    rect.adjust(margin, margin, -margin, -margin);
    // This extra pixel, and the one at 805, is taken back by Inner at the text call, so the text
    // ends where the margin begins.
    rect.adjust(0, 0, 1, 1);

    const QList<QPixmap>& images = grid->GetImageList();
    const int image = GetImage();
    if (image >= 0 && image < images.size()) {
        const QSize size = images.at(image).size();
        // The image is drawn only when it fits whole; it is never clipped.
        if (rect.left() + size.width() <= rect.right() &&
            rect.top() + size.height() <= rect.bottom())
            painter->drawPixmap(rect.topLeft(), images.at(image));
    }

    // Only the header row can show the sort arrow.
    if (row == 0)
        DrawSortArrow(*painter, col, rect);

    GetTextRect(&rect);
    rect.adjust(0, 0, 1, 1);
    GridText::Draw(*painter, Inner(rect), GetText(), GetFormat() | DtNoPrefix | DtEditControl,
                   FontForMeasuring().nEscapement);
    painter->restore();
    return true;
}

bool CGridCellBase::GetTextRect(QRect* rect)
{
    CGridCtrl* grid = GetGrid();
    const int image = GetImage();
    if (rect && grid && image >= 0 && image < grid->GetImageList().size())
        rect->setLeft(rect->left() + grid->GetImageList().at(image).width() + 1 +
                      int(GetMargin()));
    return true;
}

QSize CGridCellBase::GetTextExtent(const QString& text, QPainter* painter)
{
    return TextExtent(text, painter, true);
}

int CGridCellBase::GetTextHeight(const QString& text, QPainter* painter)
{
    return TextExtent(text, painter, false).height();
}

QSize CGridCellBase::TextExtent(const QString& text, QPainter* painter, bool measureWidth)
{
    const CGridDefaultCell* def = GetDefaultCell();
    // Empty text, or nothing to measure with, gives the default cell's size, or an empty size
    // without a default cell.
    if (text.isEmpty() || (!painter && !GetGrid()))
        return def ? QSize(def->GetWidth(), def->GetHeight()) : QSize();
    // The margin is capped at 4 on the cell itself, a lasting side effect of measuring.
    if (GetMargin() > 4)
        SetMargin(4);
    const int margin = int(GetMargin());
    const CGridFont& font = FontForMeasuring();
    const QFontMetrics metrics =
        painter ? QFontMetrics(font.font, painter->device()) : QFontMetrics(font.font);
    const quint32 format = GetFormat();
    QSize size;
    // Word-wrapped text is laid out at the width of its widest line plus one, so only explicit
    // line breaks wrap it.
    if ((format & (DtWordBreak | DtSingleLine)) == DtWordBreak) {
        int widest = 0;
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (const QString& line : lines)
            widest = qMax(widest, GridText::Extent(metrics, line).width());
        size = GridText::CalcRect(metrics, text, format, widest + 1);
    } else if (measureWidth || font.IsVertical()) {
        size = GridText::Extent(metrics, text);
    } else {
        size = QSize(0, GridText::LineHeight(metrics));
    }
    return Turned({size.width() + 2 * margin, size.height() + 2 * margin});
}

QSize CGridCellBase::GetCellExtent(QPainter* painter)
{
    return CellExtentAround(GetTextExtent(GetText(), painter));
}

int CGridCellBase::GetCellHeight(QPainter* painter)
{
    return CellExtentAround(QSize(0, GetTextHeight(GetText(), painter))).height();
}

QSize CGridCellBase::CellExtentAround(const QSize& text) const
{
    QSize image(0, 0);
    CGridCtrl* grid = GetGrid();
    const int index = GetImage();
    if (grid && index >= 0 && index < grid->GetImageList().size()) {
        const QSize size = grid->GetImageList().at(index).size();
        const int margin = int(GetMargin());
        image = QSize(size.width(), size.height() + 2 * margin);
        // The margin between image and text is added only when the text is wider than its own two
        // margins.
        if (text.width() > 2 * margin)
            image.rwidth() += margin;
    }
    // One pixel is added for the grid line, and a fixed cell gets one more for its edge. Example:
    // text 40x18, image 16x16, margin 2 gives 59x21, or 60x22 when fixed.
    QSize size(text.width() + image.width() + 1, qMax(text.height(), image.height()) + 1);
    if (IsFixed())
        size += QSize(1, 1);
    return size;
}

bool CGridCellBase::Edit(int, int, QRect, QPoint, int, uint)
{
    return false;
}

bool CGridCellBase::ValidateEdit(const QString&)
{
    return true;
}

void CGridCellBase::PrintCell(QPainter* painter, int row, int col, QRect rect)
{
    (void)row;
    (void)col;
    CGridCtrl* grid = GetGrid();
    if (!grid || !painter || WidthOf(rect) <= 0 || HeightOf(rect) <= 0)
        return;
    painter->save();
    QColor textClr(Qt::black);
    // Without shaded printing, text prints black and no background is filled.
    if (grid->GetShadedPrintOut()) {
        const CGridDefaultCell* def = GetDefaultCell();
        if (!def) {
            painter->restore();
            return;
        }
        QColor backClr;
        // A fixed cell always gets a background; another cell gets one only when its own colour
        // differs from the default.
        if (IsFixed())
            backClr = GetBackClr().isValid() ? GetBackClr() : def->GetBackClr();
        else if (GetBackClr().isValid() && GetBackClr() != def->GetBackClr())
            backClr = GetBackClr();
        textClr = ResolvedTextClr();
        // On a printer without colours a coloured text would come out too pale or too
        // dark; its grey follows the eye's weighting of the channels.
        const auto* printer = dynamic_cast<const QPrinter*>(painter->device());
        // The grey weighting is applied only when no background was filled.
        if (printer && printer->colorMode() == QPrinter::GrayScale && !backClr.isValid())
            textClr = QColor(int(textClr.red() * 0.3), int(textClr.green() * 0.59),
                             int(textClr.blue() * 0.11));
        if (backClr.isValid())
            painter->fillRect(Grown(rect), backClr);
    }
    painter->setPen(textClr);
    painter->setFont(GridText::PixelFont(FontForMeasuring().font));

    if (IsFixed() && grid->GetGridLines() != CGridCtrl::GvlNone) {
        DrawFixedEdge(*painter, Inner(rect), false);
        painter->setPen(textClr);
        rect.adjust(1, 1, -1, -1);
    }
    const int margin = int(GetMargin());
    // When printing, the margin is applied left and right only.
    rect.adjust(margin, 0, -margin, 0);

    const QList<QPixmap>& images = grid->GetImageList();
    const int image = GetImage();
    if (image >= 0 && image < images.size()) {
        painter->drawPixmap(rect.topLeft(), images.at(image));
        rect.setLeft(rect.left() + margin + images.at(image).width());
    }
    // Multi-line text starts two pixels lower.
    if (!(GetFormat() & DtSingleLine))
        rect.setTop(rect.top() + 2);
    GridText::Draw(*painter, Inner(rect), GetText(), GetFormat() | DtNoPrefix,
                   FontForMeasuring().nEscapement);
    painter->restore();
}

void CGridCellBase::OnClick(QPoint) {}
void CGridCellBase::OnClickDown(QPoint) {}
void CGridCellBase::OnRClick(QPoint) {}
void CGridCellBase::OnDblClick(QPoint) {}

bool CGridCellBase::OnSetCursor()
{
    // Every cell shows the arrow cursor, and true reports the cursor as set.
    if (CGridCtrl* grid = GetGrid())
        grid->viewport()->setCursor(Qt::ArrowCursor);
    return true;
}
