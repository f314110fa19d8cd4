// A list of rows with several text columns under a heading row. The program paints
// cell backgrounds and chooses text styles through its handlers, and may decide how
// two rows compare when the list sorts.
#pragma once
#include "framework/controls.h"

#include <QAbstractScrollArea>
#include <functional>
#include <vector>

namespace fw {

class ListBox;

class ListBoxWidget : public QAbstractScrollArea {
    Q_OBJECT
public:
    ListBoxWidget(ListBox *list, QWidget *parent);
    void updateScrollBar();

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void resizeEvent(QResizeEvent *) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    ListBox *m_list;
};

class ListBox : public Control {
public:
    // Column alignments: 0 default (left), 1 left, 2 centred, 3 right.
    enum Alignment { AlignDefault = 0, AlignLeft = 1, AlignCenter = 2, AlignRight = 3 };

    ListBox(Window *w, int32_t index = kNoIndex);
    QWidget *widget() const override;
    void applyProperty(const char *key, const PropValue &value) override;

    // Columns.
    int ColumnCount() const { return static_cast<int>(m_columns.size()); }
    void setColumnCount(int n);
    // Widths separated by commas; a column without a width of its own shares what
    // the others leave of the list's width. A width of 0 hides the column.
    void setColumnWidths(const QString &widths);
    int ColumnWidth(int column) const;
    QString Heading(int column) const;
    void setHeading(int column, const QString &text);
    void setColumnAlignment(int column, int alignment);
    int ColumnAlignment(int column) const;
    // Moves the column's text by this many pixels after alignment (negative: to the left).
    void setColumnAlignmentOffset(int column, int pixels);
    int ColumnAlignmentOffset(int column) const;
    bool HasHeading() const { return m_hasHeading; }
    void setDefaultRowHeight(int pixels);
    int DefaultRowHeight() const;

    // Rows.
    void AddRow(const QString &firstCell);
    void DeleteAllRows();
    int ListCount() const { return static_cast<int>(m_rows.size()); }
    int LastIndex() const { return ListCount() - 1; }
    QString Cell(int row, int column) const;
    void setCell(int row, int column, const QString &text);

    // Sorting: the sort column (-1 none) and each column's direction (1 ascending,
    // -1 descending). A sort asks CompareRows first; when that leaves the pair to
    // the list, it compares the two cells' texts.
    int SortedColumn() const { return m_sortedColumn; }
    void setSortedColumn(int column);
    int ColumnSortDirection(int column) const;
    void setColumnSortDirection(int column, int direction);
    void Sort();
    // A click on a heading, as the user makes it: that column sorts, ascending when it
    // was not the sort column, else in the other direction.
    void HeadingClicked(int column);

    // Where a cell and a heading lie in the widget (for drawing and for tests).
    QRect cellRect(int row, int column) const;
    QRect headingRect(int column) const;
    int headingHeight() const;
    int rowAt(int y) const;
    int columnAt(int x) const;

    // Handlers. CompareRows sets result negative (row1 first) or positive and returns
    // true, or returns false to leave the pair to the list. CellTextPaint may change
    // the painter's font and pen; true means it drew the text itself. CellClick true
    // consumes the click. CellBackgroundPaint gets the painter at the cell's origin and
    // the cell's size, also for rows past the last one (the empty area below); true
    // means it painted the background.
    std::function<bool(int row1, int row2, int column, int &result)> CompareRows;
    std::function<bool(QPainter &g, int row, int column, int x, int y)> CellTextPaint;
    std::function<bool(int row, int column, int x, int y)> CellClick;
    std::function<bool(QPainter &g, int row, int column, int width, int height)> CellBackgroundPaint;

private:
    friend class ListBoxWidget;
    struct Column {
        int width = -1; // -1: shares the rest
        QString heading;
        int alignment = AlignDefault;
        int offset = 0;
        int direction = 1;
    };
    void paint(QPainter &p, const QRect &area);
    void click(int x, int y);
    std::vector<int> columnLefts() const;
    bool rowsBefore(int a, int b, int column);

    ListBoxWidget *m_widget;
    std::vector<Column> m_columns;
    std::vector<QStringList> m_rows;
    int m_sortedColumn = -1;
    int m_rowHeight = -1;
    bool m_hasHeading = false;
};

} // namespace fw
