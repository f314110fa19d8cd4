/*
 * Draws and drives a multi-column list: ListBoxWidget is only the scroll area, and it hands
 * painting and mouse presses to its ListBox, which holds the columns, the rows and the handlers.
 * All geometry comes from columnLefts for x and from the heading height, the row height and the
 * scroll bar's value for y, so cellRect, rowAt and columnAt agree with what paint draws. Anything
 * that changes the row count, the row height or the heading has to call updateScrollBar so the
 * scroll range follows. Sorting builds a new order of row indices and swaps it in at the end.
 */
#include "framework/listbox.h"
#include "framework/window.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <algorithm>
#include <numeric>

namespace fw {

namespace {
// Frame line width; columnLefts also uses it to estimate the inner width before the viewport has a
// size.
constexpr int kFrame = 1;
} // namespace

// ---------------------------------------------------------------- widget

ListBoxWidget::ListBoxWidget(ListBox *list, QWidget *parent) : QAbstractScrollArea(parent), m_list(list)
{
    // There is never anything to scroll sideways: columnLefts fits the columns into the visible
    // width.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFrameShape(QFrame::Box);
    setLineWidth(kFrame);
    setFocusPolicy(Qt::StrongFocus);
}

void ListBoxWidget::updateScrollBar()
{
    // The range is in pixels of row area below the heading: e.g. 10 rows of 20 px = 200, viewport
    // 120 with a 20 px heading leaves 100 visible, range 0..100.
    const int rowsHeight = m_list->ListCount() * m_list->DefaultRowHeight();
    const int visible = qMax(0, viewport()->height() - m_list->headingHeight());
    verticalScrollBar()->setRange(0, qMax(0, rowsHeight - visible));
    verticalScrollBar()->setPageStep(visible);
    verticalScrollBar()->setSingleStep(m_list->DefaultRowHeight());
    // A shrunken range may have clamped the scroll value, so the rows have to be drawn again.
    viewport()->update();
}

void ListBoxWidget::paintEvent(QPaintEvent *e)
{
    QPainter p(viewport());
    // The exposed rect is ignored; paint always redraws the whole viewport.
    m_list->paint(p, e->rect());
}

void ListBoxWidget::mousePressEvent(QMouseEvent *e)
{
    // The position is in viewport coordinates, the space columnAt, rowAt and cellRect work in.
    const QPoint pos = e->position().toPoint();
    m_list->click(pos.x(), pos.y());
    e->accept();
}

void ListBoxWidget::resizeEvent(QResizeEvent *e)
{
    QAbstractScrollArea::resizeEvent(e);
    // A new height changes how many rows are visible, so the range and page step have to follow.
    updateScrollBar();
}

// Nothing is moved here: paint reads the scroll bar's value itself, so a repaint is enough.
void ListBoxWidget::scrollContentsBy(int, int)
{
    viewport()->update();
}

// ---------------------------------------------------------------- list

ListBox::ListBox(Window *w, int32_t index) : Control(w, ControlKind::ListBox, index)
{
    m_widget = new ListBoxWidget(this, w->creationParent());
    // A list always has at least one column; setColumnCount keeps that too.
    m_columns.resize(1);
    applyFont();
}

QWidget *ListBox::widget() const { return m_widget; }

void ListBox::applyProperty(const char *key, const PropValue &v)
{
    if (keyIs(key, "ColumnCount")) {
        setColumnCount(asInt(v));
    } else if (keyIs(key, "ColumnWidths")) {
        setColumnWidths(asString(v));
    } else if (keyIs(key, "HasHeading")) {
        m_hasHeading = asBool(v);
        // The heading's height is taken from the row area, so the scroll range changes with it.
        m_widget->updateScrollBar();
    } else if (keyIs(key, "InitialValue")) {
        // The first line holds the headings (when the list has them), tab-separated;
        // each further line is a row.
        const QString text = asString(v);
        if (text.isEmpty())
            return;
        // Lines are split at CR and cells at tab, e.g. "Name\tSize" CR "foo\t3" with a heading
        // gives headings Name and Size and one row foo, 3.
        QStringList lines = text.split(QChar(13));
        if (m_hasHeading) {
            const QStringList headings = lines.takeFirst().split(QChar(9));
            // Headings and cells past ColumnCount are dropped, so ColumnCount has to be applied
            // before this key.
            for (int c = 0; c < headings.size() && c < ColumnCount(); ++c)
                m_columns[static_cast<size_t>(c)].heading = headings.at(c);
        }
        for (const QString &line : lines) {
            const QStringList cells = line.split(QChar(9));
            AddRow(cells.value(0));
            for (int c = 1; c < cells.size(); ++c)
                setCell(LastIndex(), c, cells.at(c));
        }
    } else if (keyIs(key, "HeadingIndex")) {
        // Unlike setSortedColumn this neither sorts nor repaints.
        m_sortedColumn = asInt(v);
    } else if (keyIs(key, "DefaultRowHeight")) {
        setDefaultRowHeight(asInt(v));
    } else if (keyIs(key, "Border")) {
        m_widget->setFrameShape(asBool(v) ? QFrame::Box : QFrame::NoFrame);
    } else {
        Control::applyProperty(key, v);
    }
}

void ListBox::setColumnCount(int n)
{
    // Shrinking keeps the rows' extra cells, which Cell and setCell then refuse to reach; growing
    // pads each row so every row has at least ColumnCount cells.
    m_columns.resize(static_cast<size_t>(qMax(1, n)));
    for (QStringList &row : m_rows)
        while (row.size() < ColumnCount())
            row.append(QString());
    m_widget->viewport()->update();
}

void ListBox::setColumnWidths(const QString &widths)
{
    const QStringList parts = widths.split(u',');
    for (int c = 0; c < ColumnCount(); ++c) {
        bool ok = false;
        // A missing or non-numeric entry gives -1 (shares the rest); a negative number becomes 0
        // (hidden). E.g. "100, x" gives 100, then shared.
        const int w = c < parts.size() ? parts.at(c).trimmed().toInt(&ok) : -1;
        m_columns[static_cast<size_t>(c)].width = ok ? qMax(0, w) : -1;
    }
    m_widget->viewport()->update();
}

// Left edges of the columns and, last, the right edge of the last one.
std::vector<int> ListBox::columnLefts() const
{
    const int total = m_widget->viewport()->width() > 0 ? m_widget->viewport()->width() : Width() - 2 * kFrame;
    int fixed = 0, shared = 0;
    for (const Column &c : m_columns) {
        if (c.width >= 0)
            fixed += c.width;
        else
            ++shared;
    }
    // Shared columns split what the fixed ones leave; when the fixed widths exceed the total, the
    // shared columns get 0 and vanish.
    const int rest = qMax(0, total - fixed);
    std::vector<int> lefts;
    int x = 0, sharedSeen = 0;
    for (const Column &c : m_columns) {
        lefts.push_back(x);
        if (c.width >= 0) {
            x += c.width;
        } else {
            ++sharedSeen;
            // The last shared column also takes the remainder: 201 px over two shared columns
            // gives 100 and 101. The division only runs when at least one column is shared.
            x += rest / shared + (sharedSeen == shared ? rest % shared : 0);
        }
    }
    lefts.push_back(x);
    return lefts;
}

int ListBox::ColumnWidth(int column) const
{
    if (column < 0 || column >= ColumnCount())
        return 0;
    const std::vector<int> lefts = columnLefts();
    return lefts[static_cast<size_t>(column) + 1] - lefts[static_cast<size_t>(column)];
}

QString ListBox::Heading(int column) const
{
    return column >= 0 && column < ColumnCount() ? m_columns[static_cast<size_t>(column)].heading : QString();
}

void ListBox::setHeading(int column, const QString &text)
{
    if (column < 0 || column >= ColumnCount())
        return;
    m_columns[static_cast<size_t>(column)].heading = text;
    m_widget->viewport()->update();
}

void ListBox::setColumnAlignment(int column, int alignment)
{
    if (column >= 0 && column < ColumnCount())
        m_columns[static_cast<size_t>(column)].alignment = alignment;
    m_widget->viewport()->update();
}

int ListBox::ColumnAlignment(int column) const
{
    return column >= 0 && column < ColumnCount() ? m_columns[static_cast<size_t>(column)].alignment : AlignDefault;
}

void ListBox::setColumnAlignmentOffset(int column, int pixels)
{
    if (column >= 0 && column < ColumnCount())
        m_columns[static_cast<size_t>(column)].offset = pixels;
    m_widget->viewport()->update();
}

int ListBox::ColumnAlignmentOffset(int column) const
{
    return column >= 0 && column < ColumnCount() ? m_columns[static_cast<size_t>(column)].offset : 0;
}

void ListBox::setDefaultRowHeight(int pixels)
{
    m_rowHeight = pixels;
    m_widget->updateScrollBar();
}

int ListBox::DefaultRowHeight() const
{
    // A row height of 0 or less means font height plus 4.
    return m_rowHeight > 0 ? m_rowHeight : m_widget->fontMetrics().height() + 4;
}

void ListBox::AddRow(const QString &firstCell)
{
    QStringList row;
    row.append(firstCell);
    // Padding keeps the invariant that Cell and setCell index within each row.
    while (row.size() < ColumnCount())
        row.append(QString());
    m_rows.push_back(row);
    m_widget->updateScrollBar();
}

void ListBox::DeleteAllRows()
{
    m_rows.clear();
    m_widget->updateScrollBar();
}

QString ListBox::Cell(int row, int column) const
{
    if (row < 0 || row >= ListCount() || column < 0 || column >= ColumnCount())
        return QString();
    return m_rows[static_cast<size_t>(row)].at(column);
}

void ListBox::setCell(int row, int column, const QString &text)
{
    if (row < 0 || row >= ListCount() || column < 0 || column >= ColumnCount())
        return;
    m_rows[static_cast<size_t>(row)][column] = text;
    m_widget->viewport()->update();
}

void ListBox::setSortedColumn(int column)
{
    m_sortedColumn = column;
    m_widget->viewport()->update();
}

int ListBox::ColumnSortDirection(int column) const
{
    return column >= 0 && column < ColumnCount() ? m_columns[static_cast<size_t>(column)].direction : 1;
}

void ListBox::setColumnSortDirection(int column, int direction)
{
    if (column >= 0 && column < ColumnCount())
        m_columns[static_cast<size_t>(column)].direction = direction < 0 ? -1 : 1;
}

// Whether row a sorts before row b in ascending order. A handler may answer "first"
// for a pair in both orders (equal keys); such a pair counts as equal, so the sort
// stays sound and keeps the two rows in the order they had.
bool ListBox::rowsBefore(int a, int b, int column)
{
    auto compare = [this, column](int r1, int r2) {
        int result = 0;
        if (CompareRows && CompareRows(r1, r2, column, result))
            return result;
        // A case-sensitive comparison breaks ties between texts that differ only in case, e.g.
        // "Apple" sorts before "apple" because 'A' has the lower code.
        const int c = QString::compare(Cell(r1, column), Cell(r2, column), Qt::CaseInsensitive);
        return c != 0 ? c : QString::compare(Cell(r1, column), Cell(r2, column), Qt::CaseSensitive);
    };
    return compare(a, b) < 0 && !(compare(b, a) < 0);
}

void ListBox::Sort()
{
    const int column = m_sortedColumn;
    // Without a valid sort column, or with fewer than two rows, nothing changes.
    if (column < 0 || column >= ColumnCount() || m_rows.size() < 2)
        return;
    const bool descending = ColumnSortDirection(column) < 0;
    // The rows stay where they are while the handler reads them by index; only the
    // finished order is applied.
    std::vector<int> order(m_rows.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        // Descending swaps the arguments instead of negating the result, so equal rows still keep
        // their order in the stable sort.
        return descending ? rowsBefore(b, a, column) : rowsBefore(a, b, column);
    });
    std::vector<QStringList> sorted;
    sorted.reserve(m_rows.size());
    for (int i : order)
        sorted.push_back(m_rows[static_cast<size_t>(i)]);
    m_rows.swap(sorted);
    m_widget->viewport()->update();
}

void ListBox::HeadingClicked(int column)
{
    // A hidden column (width 0 at the current viewport width) does not react to clicks.
    if (column < 0 || column >= ColumnCount() || ColumnWidth(column) == 0)
        return;
    if (m_sortedColumn == column)
        setColumnSortDirection(column, -ColumnSortDirection(column));
    else
        setColumnSortDirection(column, 1);
    // Sort reads m_sortedColumn, so it has to be set first.
    m_sortedColumn = column;
    Sort();
}

int ListBox::headingHeight() const
{
    // Without a heading the height is 0, and all y arithmetic starts at the top of the viewport.
    return m_hasHeading ? m_widget->fontMetrics().height() + 6 : 0;
}

QRect ListBox::headingRect(int column) const
{
    const std::vector<int> lefts = columnLefts();
    if (column < 0 || column >= ColumnCount())
        return QRect();
    const int left = lefts[static_cast<size_t>(column)];
    return QRect(left, 0, lefts[static_cast<size_t>(column) + 1] - left, headingHeight());
}

QRect ListBox::cellRect(int row, int column) const
{
    const QRect h = headingRect(column);
    // E.g. heading 20, row height 20, scroll 30: row 2 starts at 20 + 40 - 30 = 30.
    const int top = headingHeight() + row * DefaultRowHeight() - m_widget->verticalScrollBar()->value();
    return QRect(h.left(), top, h.width(), DefaultRowHeight());
}

int ListBox::rowAt(int y) const
{
    const int inRows = y - headingHeight() + m_widget->verticalScrollBar()->value();
    // The inverse of cellRect: y 30 with heading 20 and scroll 30 gives 40 / 20 = row 2. The
    // result is not checked against ListCount.
    return inRows < 0 ? -1 : inRows / DefaultRowHeight();
}

int ListBox::columnAt(int x) const
{
    const std::vector<int> lefts = columnLefts();
    for (int c = 0; c < ColumnCount(); ++c)
        if (x >= lefts[static_cast<size_t>(c)] && x < lefts[static_cast<size_t>(c) + 1])
            return c;
    // x left of the first column or right of the last one.
    return -1;
}

void ListBox::paint(QPainter &p, const QRect &)
{
    const QRect area = m_widget->viewport()->rect();
    p.fillRect(area, Qt::white);
    const int rowHeight = DefaultRowHeight();
    const int first = qMax(0, rowAt(headingHeight()));
    // last may lie past the final row; those slots get their background painted and no text.
    const int last = rowAt(area.height() - 1);
    for (int row = first; row <= last; ++row) {
        for (int c = 0; c < ColumnCount(); ++c) {
            const QRect cell = cellRect(row, c);
            // Columns of width 0 are hidden.
            if (cell.width() <= 0)
                continue;
            p.save();
            // The clip keeps a row partly scrolled under the heading from drawing over it.
            p.setClipRect(cell.intersected(QRect(0, headingHeight(), area.width(), area.height())));
            // Handlers work in cell-local coordinates with the origin at the cell's top-left.
            p.translate(cell.topLeft());
            // Without a handler, or when it returns false, the cell is filled white.
            if (!(CellBackgroundPaint && CellBackgroundPaint(p, row, c, cell.width(), rowHeight)))
                p.fillRect(0, 0, cell.width(), rowHeight, Qt::white);
            if (row < ListCount()) {
                p.setFont(m_widget->font());
                p.setPen(Qt::black);
                const QString text = Cell(row, c);
                const int align = ColumnAlignment(c);
                const int offset = ColumnAlignmentOffset(c);
                const QFontMetrics probe(m_widget->font());
                // This centres the baseline: row 20, ascent 12, descent 3 gives (20 + 12 - 3) / 2
                // = 14.
                const int y = (rowHeight + probe.ascent() - probe.descent()) / 2;
                int x = 2 + offset;
                // x and y are the default left edge and baseline; a handler that returns false may
                // still have changed the font and pen used below.
                if (CellTextPaint && CellTextPaint(p, row, c, x, y)) {
                    p.restore();
                    continue;
                }
                // The handler may have changed the font: place the text with the font it drew in.
                const QFontMetrics fm(p.font());
                const int width = fm.horizontalAdvance(text);
                // E.g. cell 100 px, text 40 px, offset 0: centred x = 30, right-aligned x = 100 -
                // 40 - 2 = 58.
                if (align == AlignCenter)
                    x = (cell.width() - width) / 2 + offset;
                else if (align == AlignRight)
                    x = cell.width() - width - 2 + offset;
                p.drawText(x, (rowHeight + fm.ascent() - fm.descent()) / 2, text);
            }
            p.restore();
        }
    }
    // Headings are drawn after the rows so they stay on top of them.
    if (!m_hasHeading)
        return;
    for (int c = 0; c < ColumnCount(); ++c) {
        const QRect r = headingRect(c);
        if (r.width() <= 0)
            continue;
        QStyleOptionHeader opt;
        opt.initFrom(m_widget);
        opt.rect = r;
        p.save();
        // The style draws only the section's frame and background; the text and arrow are drawn
        // over it.
        m_widget->style()->drawControl(QStyle::CE_HeaderSection, &opt, &p, m_widget);
        p.setFont(m_widget->font());
        p.setPen(m_widget->palette().color(QPalette::ButtonText));
        p.drawText(r, Qt::AlignCenter, Heading(c));
        if (c == m_sortedColumn) {
            // A small triangle at the right end: up for ascending, down for descending.
            const int x = r.right() - 9, y = r.center().y();
            const QPolygon arrow = ColumnSortDirection(c) > 0
                                       ? QPolygon({QPoint(x, y + 2), QPoint(x + 6, y + 2), QPoint(x + 3, y - 2)})
                                       : QPolygon({QPoint(x, y - 2), QPoint(x + 6, y - 2), QPoint(x + 3, y + 2)});
            p.setBrush(p.pen().color());
            p.drawPolygon(arrow);
        }
        p.restore();
    }
}

void ListBox::click(int x, int y)
{
    const int column = columnAt(x);
    if (column < 0)
        return;
    // A click in the heading sorts and never reaches CellClick.
    if (y < headingHeight()) {
        HeadingClicked(column);
        return;
    }
    const int row = rowAt(y);
    // Clicks in the empty area below the last row are ignored.
    if (row < 0 || row >= ListCount())
        return;
    const QRect cell = cellRect(row, column);
    if (CellClick)
        CellClick(row, column, x - cell.left(), y - cell.top());
    // Rows are not selectable here: a click the handler leaves does nothing more.
}

} // namespace fw
