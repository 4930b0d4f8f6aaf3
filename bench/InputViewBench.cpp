// Times the respondent input screen on a full data set: 16384 records of 60 attributes. Stages:
// showing the screen (fill and first paint), paging with Page Down from row 1 to row 16384 and
// back with Page Up (each step's time, and the longest event-loop iteration), storing (hint 2),
// and the data check with 1 % and with 100 % of the cells found. Run the release build
// offscreen: QT_QPA_PLATFORM=offscreen bench_input_view.
#include "app/InputBook.h"
#include "app/InputView.h"
#include "common/BXRApp.h"
#include "dataset/BXRCalc.h"
#include "output/qt/WorkbookView.h"
#include "platform/core/StatusSink.h"
#include "res/ScreenControls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>

namespace {

using Clock = std::chrono::steady_clock;

double ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

class BenchHost : public ScreenHost
{
public:
    std::deque<int> posted;
    void AcceptViewLeave(QWidget *) override {}
    void PostViewCommand(int id) override { posted.push_back(id); }
    void GetBaseFormSize(int &width, int &height) const override
    {
        width = 640;
        height = 440;
    }
};

class QuietStatus : public StatusSink
{
public:
    void showStatusText(const std::string &) override {}
};

constexpr int Records = 16384;
constexpr int Attributes = 60;

// 60 choice attributes with codes 1 to 9; every `faultEvery`-th value is the unknown code 10.
void buildDataSet(CBXRCalc &calc, int faultEvery)
{
    calc.NewDataSet();
    while (calc.GetAttributeCount() > 0)
        calc.RemoveAttribute(0);
    for (int a = 0; a < Attributes; ++a) {
        calc.InsertAttribute(a, "属性" + std::to_string(a + 1), "",
                             CPersonalAttribute::QualityChoices, 0);
        for (int code = 1; code <= 9; ++code)
            calc.GetAttribute(a)->AddItem("項目" + std::to_string(code), code, 0, 0);
    }
    calc.SetRecordCount(Records);
    long long n = 0;
    for (int r = 0; r < Records; ++r) {
        calc.SetRecordRow(r, static_cast<std::uint32_t>(r + 1));
        for (int a = 0; a < Attributes; ++a, ++n)
            calc.SetInputValue(a, r, n % faultEvery == 0 ? 10 : 1 + (r + a) % 9);
    }
}

struct Paging
{
    double longestStep = 0;
    double longestIteration = 0;
    int steps = 0;
};

// Presses the key on the sheet until the current row reaches `target`; each step is the key's
// handling and the repaint that follows it.
Paging page(CInputView &view, int key, int target)
{
    Paging p;
    WorkbookView &table = *view.book()->view();
    QElapsedTimer iteration;
    while (view.core().currentRow() != target && p.steps < 100000) {
        const auto t0 = Clock::now();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&table, &press);
        table.viewport()->repaint();
        const auto t1 = Clock::now();
        iteration.start();
        QApplication::processEvents();
        p.longestIteration = std::max(p.longestIteration, iteration.nsecsElapsed() / 1e6);
        p.longestStep = std::max(p.longestStep, ms(t1 - t0));
        ++p.steps;
    }
    return p;
}

double timeDataCheck(CInputView &view)
{
    const auto t0 = Clock::now();
    qobject_cast<QAbstractButton *>(view.control(IdcInputView::DataCheck))->click();
    QApplication::processEvents();
    return ms(Clock::now() - t0);
}

} // namespace

int main(int argc, char **argv)
{
    // The data check writes its report file under the documents folder: a temporary home keeps
    // the user's own folders out of it.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());
    QApplication app(argc, argv);
    CBXRApp bxrApp;
    QuietStatus status;
    bxrApp.setStatusSink(&status);
    CBXRCalc calc;
    buildDataSet(calc, 100);
    BenchHost host;
    CInputView view(host);
    view.resize(1000, 700);
    view.OnUpdate(0, &calc, -1);
    view.OnInitialUpdate();
    view.OnUpdate(1, nullptr, -1);

    auto t0 = Clock::now();
    view.OnUpdate(4, nullptr, 8);
    view.repaint();
    QApplication::processEvents();
    const double show = ms(Clock::now() - t0);

    const Paging down = page(view, Qt::Key_PageDown, Records);
    const Paging up = page(view, Qt::Key_PageUp, 1);

    t0 = Clock::now();
    view.OnUpdate(2, nullptr, -1);
    const double store = ms(Clock::now() - t0);

    const double checkSome = timeDataCheck(view);
    const int someRows = view.core().rowFlags().abnormalRowCount();

    // Every value an unknown code: every cell is found.
    view.OnUpdate(4, nullptr, 0);
    buildDataSet(calc, 1);
    view.OnUpdate(4, nullptr, 8);
    const double checkAll = timeDataCheck(view);
    const int allRows = view.core().rowFlags().abnormalRowCount();
    view.OnUpdate(4, nullptr, 0);

    std::printf("show the screen with 16384 x 60 values: %.1f ms\n", show);
    std::printf("Page Down from row 1 to 16384: %d steps, longest step %.1f ms, longest event-loop "
                "iteration %.1f ms\n",
                down.steps, down.longestStep, down.longestIteration);
    std::printf("Page Up from row 16384 to 1: %d steps, longest step %.1f ms, longest event-loop "
                "iteration %.1f ms\n",
                up.steps, up.longestStep, up.longestIteration);
    std::printf("store (hint 2): %.1f ms\n", store);
    std::printf("data check, 1 %% of the cells found (%d abnormal rows): %.1f ms\n", someRows,
                checkSome);
    std::printf("data check, every cell found (%d abnormal rows): %.1f ms\n", allRows, checkAll);
    return calc.GetRecordCount() == Records ? 0 : 1;
}
