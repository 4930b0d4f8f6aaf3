/*
 * Turns the control's current sheet into a Qt table and the control's notifications into Qt
 * signals. The control counts rows and columns from 1 and Qt's indexes count from 0, so data(),
 * headerData() and the change handlers shift by one, while the row numbers in rowsFormatChanged
 * stay 1-based. Changes reported for another sheet are dropped. The extent is kept in m_rows and
 * m_columns and is read again only inside the model reset of bookChanged().
 */
#include "output/qt/WorkbookModel.h"

#include "output/SheetLayout.h"
#include "platform/qt/QtDrawingContext.h"
#include "platform/qt/QtGdiPaint.h"
#include "platform/qt/QtText.h"

namespace {

// Column letters as spreadsheets name them: A..Z, AA..IV.
QString columnLetters(int col)
{
    // The letters have no zero digit, so each step takes one off before dividing. Column 28 gives
    // 27 % 26 = 1, B, then 27 / 26 = 1, A, hence AB; column 26 gives Z and stops there because 25
    // / 26 is 0.
    QString out;
    for (int n = col; n > 0; n = (n - 1) / 26)
        out.prepend(QChar(QLatin1Char(static_cast<char>('A' + (n - 1) % 26))));
    return out;
}

QVariant colour(std::int32_t c)
{
    // Zero is a real colour, black, so only a negative value maps to the invalid QVariant.
    return c < 0 ? QVariant() : QVariant(toQColor(static_cast<COLORREF>(c)));
}

} // namespace

WorkbookModel::WorkbookModel(WorkbookControl &control, QObject *parent)
    : QAbstractTableModel(parent)
    , m_control(control)
    , m_rows(control.maxRow())
    , m_columns(control.maxColumn())
{
    installFontSubstitutions();
    m_control.addObserver(this);
}

WorkbookModel::~WorkbookModel()
{
    // The control outlives the model, so the model has to leave its observers or a later
    // notification would reach a destroyed object.
    m_control.removeObserver(this);
}

QFont WorkbookModel::cellFont(int fontSize) const
{
    auto it = m_fonts.find(fontSize);
    if (it == m_fonts.end()) {
        QFont f(toQString(DefaultFontFace));
        f.setPointSize(fontSize);
        it = m_fonts.emplace(fontSize, f).first;
    }
    return it->second;
}

int WorkbookModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int WorkbookModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QVariant WorkbookModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const int row = index.row() + 1;
    const int col = index.column() + 1;
    const Sheet &sheet = m_control.sheet(m_control.CurrentSheet());
    const Cell *cell = sheet.cell(row, col);
    // A cell never written has no Cell object and takes format 0, so it still gets a font, an
    // alignment and a fill.
    const CellFormat &format = m_control.book().format(cell ? cell->format : 0);
    switch (role) {
    case Qt::DisplayRole:
        return cell ? toQString(m_control.CellText(row, col)) : QString();
    case Qt::FontRole:
        return cellFont(format.fontSize);
    case Qt::TextAlignmentRole: {
        Qt::Alignment a = Qt::AlignLeft;
        const int h = shownAlignment(cell, format);
        if (h == AlignRight)
            a = Qt::AlignRight;
        else if (h == AlignCentre)
            a = Qt::AlignHCenter;
        if (format.vertical == AlignTop)
            a |= Qt::AlignTop;
        else if (format.vertical == AlignMiddle)
            a |= Qt::AlignVCenter;
        else
            a |= Qt::AlignBottom;
        return static_cast<int>(a);
    }
    case FillPatternRole:
        return format.fill.pattern;
    case FillForegroundRole:
        return colour(format.fill.foreground);
    case FillBackgroundRole:
        return colour(format.fill.background);
    case CellKindRole:
        return cell ? static_cast<int>(cell->kind) : 0;
    default:
        return QVariant();
    }
}

QVariant WorkbookModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Vertical)
        return QString::number(section + 1);
    const std::string heading = m_control.columnHeading(section + 1);
    return heading.empty() ? columnLetters(section + 1) : toQString(heading);
}

void WorkbookModel::cellsChanged(int sheet, const CellRange &range)
{
    if (sheet != m_control.CurrentSheet())
        return;
    emit dataChanged(index(range.row1 - 1, range.col1 - 1), index(range.row2 - 1, range.col2 - 1));
    emit rowsFormatChanged(range.row1, range.row2);
}

void WorkbookModel::rowsInserted(int sheet, int row, int count)
{
    if (sheet != m_control.CurrentSheet())
        return;
    // The extent stays: rows move down and off the end, so the rows below change.
    emit dataChanged(index(row - 1, 0), index(m_rows - 1, m_columns - 1));
    emit rowsFormatChanged(row, m_rows);
    (void)count;
}

void WorkbookModel::rowsRemoved(int sheet, int row, int count)
{
    // Removal moves the rows below up, so the same stretch, from this row to the end of the
    // extent, is out of date as after an insertion.
    rowsInserted(sheet, row, count);
}

void WorkbookModel::columnsChanged(int sheet)
{
    if (sheet != m_control.CurrentSheet())
        return;
    emit headerDataChanged(Qt::Horizontal, 0, m_columns - 1);
    emit columnWidthsChanged();
}

void WorkbookModel::selectionChanged()
{
    emit repaintNeeded();
}

void WorkbookModel::activeCellShown()
{
    emit showActiveCellRequested();
}

void WorkbookModel::bookChanged()
{
    // The new extent is taken between begin and end, so that views never see the counts change
    // outside a reset. sheetReset follows, when the view can size its rows and columns again.
    beginResetModel();
    m_rows = m_control.maxRow();
    m_columns = m_control.maxColumn();
    endResetModel();
    emit sheetReset();
}

void WorkbookModel::propertyChanged(int id)
{
    emit controlPropertyChanged(id);
}

void WorkbookModel::cellEditEnded(const std::string &text, bool &cancel)
{
    (void)text, (void)cancel;
    emit cellEditClosed();
}
