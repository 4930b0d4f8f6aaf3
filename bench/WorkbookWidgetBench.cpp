// Times the workbook widget on a full input sheet: 16384 rows of 60 number cells put into the
// shown widget in one batch (one model reset, row heights, the first paint), then a scroll to the
// last row with its paint. Run offscreen: QT_QPA_PLATFORM=offscreen bench_workbook_widget.
#include "output/WorkbookControl.h"
#include "output/qt/WorkbookView.h"
#include "output/qt/WorkbookWidget.h"

#include <QAbstractItemModel>
#include <QApplication>

#include <chrono>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    using Clock = std::chrono::steady_clock;
    auto ms
        = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    WorkbookWidget widget;
    widget.resize(1000, 700);
    widget.show();
    QApplication::processEvents();
    WorkbookControl &c = widget.control();
    c.setMaxRow(16384);
    c.setMaxColumn(60);

    const auto t0 = Clock::now();
    {
        WorkbookBatch batch(c);
        for (int row = 1; row <= 16384; ++row)
            for (int col = 1; col <= 60; ++col)
                c.SetCellNumber(row, col, (row * 61 + col * 7) % 100000 + 0.5);
        c.ActivateCell(1, 1);
    }
    widget.view()->viewport()->repaint();
    const auto t1 = Clock::now();

    c.ActivateCell(16384, 1);
    c.showActiveCell();
    widget.view()->viewport()->repaint();
    const auto t2 = Clock::now();

    const QModelIndex last
        = widget.view()->indexAt(widget.view()->viewport()->rect().bottomLeft() - QPoint(0, 1));
    std::printf("fill 16384 x 60 number cells in one batch, first paint: %.1f ms\n", ms(t1 - t0));
    std::printf("scroll to row 16384 and paint: %.1f ms (bottom row shown: %d)\n", ms(t2 - t1),
                last.row() + 1);
    return last.row() + 1 == 16384 ? 0 : 1;
}
