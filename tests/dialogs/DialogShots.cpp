// Shows every estimation dialog in a given state and saves it as a PNG, for looking at the
// dialogs as a person sees them (under Xvfb with the Japanese fonts, or offscreen):
//   bxr_dialog_shots <folder> [shot...]
// Without shot names every shot is written, as <folder>/<shot>.png. The caption is drawn above
// the dialog's client area, as its title bar would show it.
#include "tests/dialogs/DialogTestSupport.h"

#include "dataset/BXRCalc.h"
#include "dialogs/DlgAddCommonUtility.h"
#include "dialogs/DlgLogistic.h"
#include "dialogs/DlgLogisticWtp.h"
#include "dialogs/DlgLogit.h"
#include "dialogs/DlgOls2.h"
#include "dialogs/DlgOption.h"
#include "dialogs/DlgOptionLogisticAtr.h"
#include "dialogs/DlgOptionOls.h"
#include "dialogs/DlgSelectTechnique.h"
#include "dialogs/DlgSetInitialValue.h"
#include "dialogs/DlgSetInitialValueLogit.h"
#include "dialogs/DlgTobit.h"
#include "dialogs/DlgWeibull.h"
#include "dialogs/DlgWeibullWtp.h"
#include "dialogs/DlgWtpFreeCard.h"
#include "dialogs/DlgWtpTurnbull.h"
#include "dialogs/RightCheckListBox.h"
#include "estimation/LogitCommonPair.h"
#include "platform/qt/QtText.h"
#include "res/EstimationDialogControls.h"
#include "widgets/ConditionEdit.h"

#include <QDir>
#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Runs a nested event loop for `ms` milliseconds, so queued paints, layout and timers are dealt
// with while the caller waits; a plain sleep would hold them back. The timer has to be set before
// exec(), which does not return until quit.
void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The data sets the shots show: free answer, single- and double-bounded, with the user's
// attributes after the answer attributes.
struct DataSets
{
    // The records made by the shots hold pointers to these three objects, so they must outlive
    // every dialog; main declares them before its loop for that reason. New names belong at the
    // end of a list: the shots address attributes by number, and a name put in the middle would
    // shift the ones after it.
    DataSets()
    {
        makeDataSet(free, CBXRCalc::WtpFree, {"性別", "年齢", "所得", "世帯人数", "職業"});
        makeDataSet(single, CBXRCalc::WtpSingle, {"性別", "年齢", "所得"});
        makeDataSet(twice, CBXRCalc::WtpDouble, {"性別", "年齢", "所得", "車時間", "電車時間"});
    }
    CBXRCalc free;
    CBXRCalc single;
    CBXRCalc twice;
};

QListWidget *list(CDialogEx &d, int id)
{
    return d.Item<QListWidget>(id);
}

// One picture: `name` is both the word matched on the command line and the stem of the PNG, so two
// shots with the same name would overwrite each other.
struct Shot
{
    const char *name;
    // Builds the dialog, brings it to the wanted state and hands it over. The lambdas return the
    // concrete dialog type and std::function converts the pointer to the base.
    std::function<std::unique_ptr<CDialogEx>(DataSets &)> make;
};

// The recipes in the order they are written to disk, whatever the order of names on the command
// line. Nothing is opened here; a dialog comes into being when main calls `make`. Settings a
// recipe does not mention keep the defaults of their record.
std::vector<Shot> shots()
{
    using D = DataSets;
    return {
        {"1286_ols2_free", [](D &s) {
             auto d = openDialog<CDlgOls2>(Ols2Settings(&s.free));
             // Rows 0 and 2 are picked with a click and a Ctrl click, so both are selected when
             // the button moves them. Row numbers count from 0 in the list as it stands at that
             // moment, which makes the order of the steps part of the recipe.
             selectEntries(list(*d, IdcOls2::AttributeList), {0, 2});
             clickControl(*d, IdcOls2::ToExplanatory);
             clickCheck(d->Item<CRightCheckListBox>(IdcOls2::ExplanatoryList), 1);
             clickEntry(list(*d, IdcOls2::AttributeList), 1);
             return d;
         }},
        {"1290_tobit_double", [](D &s) {
             auto d = openDialog<CDlgTobit>(TobitSettings(&s.twice, nullptr));
             doubleClickEntry(list(*d, IdcTobit::AttributeList), 0);
             selectEntries(list(*d, IdcTobit::AttributeList), {4, 5});
             clickControl(*d, IdcTobit::ToExplanatory);
             // clickCheck asserts that row 0 exists, so the steps above must have put an entry in
             // this list first.
             clickCheck(d->Item<CRightCheckListBox>(IdcTobit::ExplainedList), 0);
             return d;
         }},
        {"1199_option_logistic", [](D &) {
             // Truncation settings with a valid regression form; the upper cut of 8000 equals the
             // highest bid makeDataSet gives the double-bounded format.
             OptionLogisticSettings o;
             o.bidScaleEnabled = 1;
             o.bidScale = 1.0;
             o.upperCut = 8000;
             o.simpsonIntervals = 25000;
             o.regressionForm = 0;
             return openDialog<CDlgOptionLogistic>(o);
         }},
        {"1199_option_logistic_refused", [](D &) {
             // The counterpart of the shot above: both cuts are 500, which leaves no interval
             // between them, and the regression form is -1 instead of 0. OK is pressed before the
             // picture is taken, so it shows the dialog after its checks have run.
             OptionLogisticSettings o;
             o.bidScale = 1.0;
             o.lowerCut = 500;
             o.upperCut = 500;
             o.simpsonIntervals = 25000;
             o.regressionForm = -1;
             auto d = openDialog<CDlgOptionLogistic>(o);
             clickControl(*d, IDOK);
             return d;
         }},
        {"1198_option_logit", [](D &) {
             OptionLogitSettings o;
             o.constantFlag = 1;
             return openDialog<CDlgOptionLogit>(o);
         }},
        {"1288_option_tobit", [](D &) {
             OptionTobitSettings o;
             o.bidScale = 1.0;
             o.constantFlag = 1;
             return openDialog<CDlgOptionTobit>(o);
         }},
        {"1291_option_weibull_truncation", [](D &) {
             // Compare with the next shot: the same dialog, here with truncation and sigma
             // switched on and their numbers filled in, there with just the constant set.
             OptionWeibullSettings o;
             o.truncationEnabled = 1;
             o.sigmaEnabled = 1;
             o.upperCut = 8000;
             o.simpsonIntervals = 25000;
             o.constantFlag = 1;
             return openDialog<CDlgOptionWeibull>(o);
         }},
        {"1291_option_weibull_no_truncation", [](D &) {
             OptionWeibullSettings o;
             o.constantFlag = 1;
             return openDialog<CDlgOptionWeibull>(o);
         }},
        {"1296_option_logistic_atr", [](D &) {
             OptionLogisticAtrSettings o;
             o.bidScale = 1.0;
             o.constantFlag = 1;
             return openDialog<CDlgOptionLogisticAtr>(o);
         }},
        {"1002_option_ols_fixed", [](D &) {
             OptionOlsSettings o;
             o.scale = 10.0;
             o.scaleFixed = 1;
             o.constantFlag = 1;
             return openDialog<CDlgOptionOls>(o);
         }},
        {"1196_initial_logistic_wtp", [](D &s) {
             // Shares its starting values, 2.0 and -0.001, with the next shot; what differs is
             // wtpFlag here against a list of attribute rows there.
             InitialValueSettings v(&s.twice);
             v.wtpFlag = 1;
             v.constantFlag = 1;
             v.constantInitialValue = 2.0;
             v.secondInitialValue = -0.001;
             return openDialog<CDlgSetInitialValueLogistic>(v);
         }},
        {"1196_initial_logistic_attributes", [](D &s) {
             InitialValueSettings v(&s.twice);
             v.constantFlag = 1;
             v.constantInitialValue = 2.0;
             v.secondInitialValue = -0.001;
             // Three rows, 0, 5 and 6, of which just row 5 is given a value of its own, 0.05. The
             // picture thus shows rows with and without a given value side by side.
             v.SetRows({0, 5, 6}, {{5, 0.05}});
             auto d = openDialog<CDlgSetInitialValueLogistic>(v);
             // A refused entry, its message in the status line.
             typeAndLeave(d->Item<CConditionEdit>(IdcSetInitialValueLogistic::SecondValue),
                          QStringLiteral("-"));
             return d;
         }},
        {"1289_initial_tobit_manual", [](D &s) {
             InitialValueSettings v(&s.free);
             // The source is what sets this shot apart from the next one, which leaves it at its
             // default and passes no row values.
             v.source = 1;
             v.constantFlag = 1;
             v.constantInitialValue = 1.0;
             v.secondInitialValue = 1.0;
             v.SetRows({2, 3}, {{2, 0.5}});
             return openDialog<CDlgSetInitialValueTobit>(v);
         }},
        {"1289_initial_tobit_least_squares", [](D &s) {
             InitialValueSettings v(&s.free);
             v.constantFlag = 1;
             v.constantInitialValue = 1.0;
             v.secondInitialValue = 1.0;
             // The same rows 2 and 3 as above, with an empty map: neither row brings a starting
             // value.
             v.SetRows({2, 3}, {});
             return openDialog<CDlgSetInitialValueTobit>(v);
         }},
        {"1292_initial_weibull_sigma", [](D &s) {
             InitialValueSettings v(&s.twice);
             // This dialog is shown twice: here with the wtp and sigma flags and no rows, next
             // with neither flag and rows 4 and 6.
             v.wtpFlag = 1;
             v.sigmaFlag = 1;
             v.constantFlag = 1;
             v.constantInitialValue = 8.0;
             v.secondInitialValue = 2.0;
             return openDialog<CDlgSetInitialValueWeibull>(v);
         }},
        {"1292_initial_weibull_bid", [](D &s) {
             InitialValueSettings v(&s.twice);
             v.constantFlag = 1;
             v.constantInitialValue = 8.0;
             v.secondInitialValue = 2.0;
             v.SetRows({4, 6}, {});
             return openDialog<CDlgSetInitialValueWeibull>(v);
         }},
        {"1285_initial_logit", [](D &s) {
             InitialValueLogitSettings v(&s.twice);
             v.constantFlag = 1;
             v.constantInitialValue = 2.0;
             // The two terms and the common pair use different attributes: 0 and 5 in A, 6 in B,
             // and 7 with 8 as the pair, which Pack() turns into the single value the list stores.
             // Starting values are given for 0 and 5, so attribute 6 and the pair come without
             // one.
             v.termA = {0, 5};
             v.termB = {6};
             v.commonPairs = {LogitCommonPair{7, 8}.Pack()};
             v.attributeInitialValues = {{0, -0.001}, {5, 0.1}};
             return openDialog<CDlgSetInitialValueLogit>(v);
         }},
        {"1269_logistic_double_bid", [](D &s) {
             auto d = openDialog<CDlgLogistic>(LogisticSettings(&s.twice, nullptr));
             // The format is switched before any row is picked, so rows 0 and 2 are counted in the
             // list as it stands after the switch.
             clickControl(*d, IdcLogistic::SingleBounded);
             selectEntries(list(*d, IdcLogistic::AttributeList), {0, 2});
             clickControl(*d, IdcLogistic::MoveToChosen);
             clickCheck(d->Item<CRightCheckListBox>(IdcLogistic::ChosenList), 1);
             return d;
         }},
        {"1293_weibull", [](D &s) {
             auto d = openDialog<CDlgWeibull>(WeibullSettings(&s.twice, nullptr));
             selectEntries(list(*d, IdcWeibull::AttributeList), {1, 2});
             clickControl(*d, IdcWeibull::MoveToChosen);
             clickCheck(d->Item<CRightCheckListBox>(IdcWeibull::ChosenList), 0);
             // The last click leaves a selected row in the source list, so the picture shows a
             // selection as well as the moved entries.
             clickEntry(list(*d, IdcWeibull::AttributeList), 0);
             return d;
         }},
        {"1201_logistic_wtp", [](D &s) { return openDialog<CDlgLogisticWtp>(LogisticWtpSettings(&s.twice, nullptr, nullptr)); }},
        {"1294_weibull_wtp", [](D &s) { return openDialog<CDlgWeibullWtp>(WeibullWtpSettings(&s.twice, nullptr, nullptr)); }},
        {"1194_select_technique", [](D &) {
             SelectTechniqueSettings t;
             t.technique = 1;
             return openDialog<CDlgSelectTechnique>(t);
         }},
        {"1282_logit_common", [](D &s) {
             auto d = openDialog<CDlgLogit>(LogitSettings(&s.twice, nullptr));
             // The list widget stays the same object through the clicks below, so one pointer
             // serves for all three selections, though its rows may differ from step to step.
             QListWidget *attributes = list(*d, IdcLogit::AttributeList);
             selectEntries(attributes, {0, 2});
             clickControl(*d, IdcLogit::ToTermA);
             clickEntry(attributes, 1);
             clickControl(*d, IdcLogit::ToTermB);
             selectEntries(attributes, {1, 2});
             // Must be queued before AddCommon is clicked: that click does not return while the
             // pair dialog is open, and the queued action runs inside the dialog's own event loop.
             // With the two lines swapped, nothing would press OK and the program would hang.
             onNextModal([](CDialogEx &pair) { clickControl(pair, IDOK); });
             clickControl(*d, IdcLogit::AddCommon);
             clickCheck(d->Item<CRightCheckListBox>(IdcLogit::TermAList), 1);
             // Needs the pair accepted above, since it is what puts an entry at row 0 of the
             // common list.
             clickCheck(d->Item<CRightCheckListBox>(IdcLogit::CommonList), 0);
             clickEntry(list(*d, IdcLogit::CommonList), 0);
             return d;
         }},
        {"1284_add_common", [](D &) {
             AddCommonUtilitySettings a;
             // Each text comes with its attribute index, and the indexes have gaps, so position
             // and index differ: position 3 is 車時間, whose index is 7.
             a.sourceEntries = {{"提示額", 0}, {"性別", 4}, {"年齢", 5}, {"車時間", 7}, {"電車時間", 8}};
             // Counts positions in sourceEntries, not attribute indexes. The click on row 3 below
             // lands on the same entry.
             a.selectedPositions = {3};
             auto d = openDialog<CDlgAddCommonUtility>(a);
             clickEntry(list(*d, IdcAddCommonUtility::AttributeList), 3);
             return d;
         }},
        {"1185_wtp_free_card", [](D &s) { return openDialog<CDlgWtpFreeCard>(WtpFreeCardSettings(&s.free, 0)); }},
        {"1190_turnbull", [](D &s) {
             // The third argument is 0 here and 2 in the report shot, and that is what separates
             // the two pictures apart from upperMeanFlag.
             WtpTurnbullSettings t(&s.twice, nullptr, 0, nullptr);
             t.upperMeanFlag = 1;
             return openDialog<CDlgWtpTurnbull>(t);
         }},
        {"1190_turnbull_report", [](D &s) { return openDialog<CDlgWtpTurnbull>(WtpTurnbullSettings(&s.twice, nullptr, 2, nullptr)); }},
    };
}

// The dialog with its caption above it, as a title bar would show it.
QImage withCaption(QWidget &dialog)
{
    // Renders the widget's client area; a window manager's frame is not part of it, hence the
    // caption drawn by hand.
    const QImage client = dialog.grab().toImage();
    const int bar = 24;
    // Room for a grey frame one pixel wide and the bar. A client of 400 x 300 gives 402 x 325: the
    // client covers columns 1 to 400 and rows 24 to 323, leaving columns 0 and 401 and row 324
    // grey.
    QImage image(client.width() + 2, client.height() + bar + 1, QImage::Format_RGB32);
    image.fill(QColor(96, 96, 96));
    QPainter p(&image);
    // Covers rows 1 to 23, so row 0 stays grey as the top edge and the client follows at row 24
    // without a gap.
    p.fillRect(QRect(1, 1, client.width(), bar - 1), QColor(0, 84, 147));
    p.setPen(Qt::white);
    p.setFont(dialog.font());
    p.drawText(QRect(8, 1, client.width() - 8, bar - 1), Qt::AlignVCenter | Qt::AlignLeft,
               dialog.windowTitle());
    p.drawImage(1, bar, client);
    return image;
}

} // namespace

// Exit codes: 0 when the wanted shots were written, 1 when a PNG could not be saved, 2 for a
// missing folder argument or an unknown shot name.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bxr_dialog_shots <folder> [shot...]\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // The result is not looked at; a folder that could not be made shows up at the first save,
    // which ends the run with 1.
    QDir().mkpath(folder);
    // The order of these locals matters: profile, clock and dialog service are in place before the
    // data sets are built, and they are torn down after them in reverse.
    IsolatedProfile profile;
    FixedClock clock(2024, 6, 1, 10, 0, 0);
    InstalledDialogs dialogs;
    DataSets data;
    // An empty range when no names follow the folder, which means every shot. The argc check above
    // keeps argv + 2 from passing the end.
    std::vector<std::string> wanted(argv + 2, argv + argc);
    int written = 0;
    for (const Shot &shot : shots()) {
        if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), shot.name) == wanted.end())
            continue;
        // Lives for one pass of the loop, so a dialog is gone before the next one opens.
        std::unique_ptr<CDialogEx> dialog = shot.make(data);
        settle(50);
        const QString path = folder + QLatin1Char('/') + QString::fromLatin1(shot.name)
                             + QStringLiteral(".png");
        if (!withCaption(*dialog).save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        ++written;
    }
    // Counts instead of looking names up: with two names, one misspelt, one file is written, 1
    // differs from 2 and the run ends with 2. The file already written stays.
    if (written == 0 || (!wanted.empty() && written != static_cast<int>(wanted.size()))) {
        std::fprintf(stderr, "unknown shot name\n");
        return 2;
    }
    return 0;
}
