#pragma once

#include <QAbstractTableModel>
#include <QFont>

#include <map>

#include "output/WorkbookControl.h"

// The table model of the workbook widget over the current sheet of a WorkbookControl (not owned,
// outlives the model). It follows the control's change notifications and computes nothing:
// data() looks up the cell's shown text (CellText) and format. One row and column per row and
// column of the sheet's extent, so unwritten rows cost nothing.
class WorkbookModel : public QAbstractTableModel, public SpreadsheetObserver
{
    Q_OBJECT

public:
    // The fill of a cell (FillPatternRole: int pattern, FillForegroundRole and
    // FillBackgroundRole: QColor, invalid for the automatic colour).
    enum Role {
        FillPatternRole = Qt::UserRole + 1,
        FillForegroundRole,
        FillBackgroundRole,
        CellKindRole, // int: 0 empty, 1 number, 2 text
    };

    explicit WorkbookModel(WorkbookControl &control, QObject *parent = nullptr);
    ~WorkbookModel() override;

    WorkbookControl &control() const { return m_control; }
    // The cell's font: the default face at the cell's size in points.
    QFont cellFont(int fontSize) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

signals:
    // Rows whose height may have changed (fonts), columns whose width may have changed, the whole
    // sheet (after a reset), and selection or mark changes that only need a repaint.
    void rowsFormatChanged(int firstRow, int lastRow);
    void columnWidthsChanged();
    void sheetReset();
    void repaintNeeded();
    void showActiveCellRequested();
    void controlPropertyChanged(int id);
    // The control's in-cell edit ended (by the widget or by FinishCellEdit).
    void cellEditClosed();

private:
    void cellsChanged(int sheet, const CellRange &range) override;
    void rowsInserted(int sheet, int row, int count) override;
    void rowsRemoved(int sheet, int row, int count) override;
    void columnsChanged(int sheet) override;
    void selectionChanged() override;
    void activeCellShown() override;
    void bookChanged() override;
    void propertyChanged(int id) override;
    void cellEditEnded(const std::string &text, bool &cancel) override;

    WorkbookControl &m_control;
    int m_rows = 0;
    int m_columns = 0;
    mutable std::map<int, QFont> m_fonts;
};
