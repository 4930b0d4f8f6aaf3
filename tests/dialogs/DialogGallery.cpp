// Shows every report dialog in a state worth looking at and saves it as a PNG, for looking at
// the dialogs as a person sees them (offscreen, or under Xvfb with the Japanese fonts):
//   bxr_dialog_gallery <folder>          every state, one <state>.png each
//   bxr_dialog_gallery <folder> <state>  one state
#include "common/BXRApp.h"
#include "dataset/BXRCalc.h"
#include "dialogs/DlgAutoExecute.h"
#include "dialogs/DlgAveSelectAttribute.h"
#include "dialogs/DlgCalcCorrelation.h"
#include "dialogs/DlgChi2Test.h"
#include "dialogs/DlgCompareDataset.h"
#include "dialogs/DlgCompareLikelihood.h"
#include "dialogs/DlgCompareWtpTurnbull.h"
#include "dialogs/DlgDoCrossTabulation.h"
#include "dialogs/DlgFundamentalConfirm.h"
#include "dialogs/DlgMakeFrequency.h"
#include "dialogs/DlgPopCentralValue.h"
#include "dialogs/DlgPopRevise.h"
#include "dialogs/DlgReferCodes.h"
#include "dialogs/DlgSelectExcept.h"
#include "dialogs/DlgSetDivisionCode.h"
#include "dialogs/DlgSetDivisionValue.h"
#include "dialogs/DlgTimeSeries.h"
#include "dialogs/CheckListItems.h"
#include "dialogs/SheetTabCtrl.h"
#include "dialogs/ShtDivision.h"
#include "output/BXROutput.h"
#include "platform/qt/QtText.h"
#include "res/ReportDialogControls.h"
#include "tests/support/SurveyBuilder.h"
#include "tests/support/TempFolder.h"
#include "widgets/ConditionEdit.h"
#include "widgets/ListCtrl.h"
#include "widgets/SpinButtonCtrl.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPixmap>
#include <QTimer>
#include <QTreeWidget>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The data the dialogs show: a survey of every attribute kind with a population statistic, the
// fixture files of the comparison.
struct Gallery
{
    CBXRCalc calc;
    CBXRCalc freeAnswer;
    std::vector<ExcludeCondition> conditions;
    CBXROutput output;
    TempFolder files;
    // Initialised from files and therefore declared after it; members are initialised in the order
    // of their declaration.
    std::string folder = files.path();
    // Owns each dialog opened by a state. As the last member it is destroyed first, so the dialogs
    // go before the surveys, conditions and outputs their records point to.
    std::vector<std::unique_ptr<CDialogEx>> shown;

    Gallery()
    {
        calc.Reset();
        // The order of these calls fixes the indexes the states use: 0 is the amount, 1 the sex, 2
        // the age group, 3 the household size, 4 the region. Each list has eight values, one per
        // respondent, so a new attribute needs eight as well.
        AddTestAttribute(calc, "支払意思額", CPersonalAttribute::Quantity, {{"金額", 0}},
                         {500, 1200, 800, 3000, 150, 2500, 900, 40});
        AddTestAttribute(calc, "性別", CPersonalAttribute::QualityChoices,
                         {{"男", 1}, {"女", 2}, {"無回答", 9, 0, 1}}, {1, 2, 1, 2, 1, 2, 9, 1});
        AddTestAttribute(calc, "年代", CPersonalAttribute::QuantityChoices,
                         {{"20代", 1, 25}, {"30代", 2, 35}, {"40代", 3, 45}, {"50代以上", 4, 60}},
                         {1, 2, 3, 4, 1, 2, 3, 4});
        AddTestAttribute(calc, "世帯人数", CPersonalAttribute::Quantity, {},
                         {1, 2, 3, 4, 2, 3, 5, 1});
        AddTestAttribute(calc, "居住地域", CPersonalAttribute::QualityChoices,
                         {{"市街地", 1}, {"郊外", 2}}, {1, 1, 2, 2, 1, 2, 1, 2});
        // The class names repeat the items of the age attribute, so the two can be matched by eye.
        // The four counts add up to 10000.
        AddTestPopulation(calc, "年代別人口",
                          {{"20代", 1500}, {"30代", 1800}, {"40代", 2100}, {"50代以上", 4600}});
        calc.SetPopulationSize(125000);
        calc.SetPopulationUnit(1);
        calc.SetPaymentFields(CBXRCalc::PaymentMonthly, 2, 6, "");
        // One condition per attribute, so this has to come after the last AddTestAttribute; here
        // it gives five.
        conditions.resize(static_cast<std::size_t>(calc.GetAttributeCount()));
        freeAnswer.Reset();
        freeAnswer.CreateWtp(CBXRCalc::WtpFree);
        // The names are passed as the source's own bytes, and the state that shows a file must
        // spell its name the same way.
        SaveComparisonSurvey(folder + "/調査2023.bxr", {100, 200, 300});
        SaveComparisonSurvey(folder + "/調査2024.bxr", {150, 250});
    }

    // Creates a dialog from its settings record and hands back a reference. The gallery keeps
    // ownership, so the reference stays good until the gallery ends, even when the vector grows,
    // because the dialog itself sits on the heap.
    template <class Dialog, class Record> Dialog &open(const Record &record)
    {
        auto dialog = std::make_unique<Dialog>();
        // Assigns the base part that holds the settings, before Create builds the window from it.
        static_cast<Record &>(*dialog) = record;
        // Taken before the move below, which leaves the unique_ptr empty.
        Dialog &d = *dialog;
        shown.push_back(std::move(dialog));
        d.Create();
        // Qt gives the keyboard focus to a widget only in the active window, and some states call
        // setFocus right after opening.
        QApplication::setActiveWindow(&d);
        d.activateWindow();
        return d;
    }
};

void choose(CDialogEx &d, int id, int index)
{
    auto *combo = d.Item<QComboBox>(id);
    combo->setCurrentIndex(index);
    // Setting the index in code doesn't emit activated, which Qt sends only for a choice by the
    // user, so it is emitted by hand for the dialog to react.
    emit combo->activated(index);
}

void clickRow(QTreeWidget *tree, int row)
{
    tree->setCurrentItem(tree->topLevelItem(row));
    // Setting the current item emits no click, so it is sent here for column 0. The cast is
    // unchecked: the tree must really be a CListCtrl. Rows count from 0.
    emit static_cast<CListCtrl *>(tree)->clicked(row, 0);
}

void select(CDialogEx &d, int id, int row)
{
    // The list reports the new row by its own signals, so nothing is emitted by hand.
    d.Item<QListWidget>(id)->setCurrentRow(row);
}

using State = std::function<CDialogEx &(Gallery &)>;

// Pairs a state's name with the function that brings its dialog into that state. The name serves
// as both the command line argument and the PNG's file name, so it must be unique and fit for a
// file name. The table is built at the first call and lives until the program ends.
const std::vector<std::pair<const char *, State>> &states()
{
    static const std::vector<std::pair<const char *, State>> table = {
        {"144-double",
         [](Gallery &g) -> CDialogEx & {
             return g.open<CDlgAutoExecute>(AutoExecuteSettings(&g.calc));
         }},
        {"144-free",
         [](Gallery &g) -> CDialogEx & {
             return g.open<CDlgAutoExecute>(AutoExecuteSettings(&g.freeAnswer));
         }},
        {"142",
         [](Gallery &g) -> CDialogEx & {
             return g.open<CDlgFundamentalConfirm>(FundamentalConfirmSettings());
         }},
        {"140-refused",
         [](Gallery &g) -> CDialogEx & {
             ExcludeCondition stored;
             stored.listText = "1,3";
             stored.lowerText = "5000";
             stored.lowerKind = 1;
             auto &d = g.open<CDlgSelectExcept>(SelectExceptSettings(&g.calc, 0, stored));
             // The stored lower bound is 5000 and the upper one becomes 100, so OnOK is called on
             // a range that can't hold a value.
             d.SetDlgItemText(IdcSelectExcept::UpperBound, "100");
             choose(d, IdcSelectExcept::UpperKind, 0);
             d.OnOK();
             return d;
         }},
        {"141",
         [](Gallery &g) -> CDialogEx & {
             auto &owner
                 = g.open<CDlgSelectExcept>(SelectExceptSettings(&g.calc, 2, ExcludeCondition()));
             // Stands in for a click on the button that opens the code window.
             owner.SendNotify(IdcSelectExcept::ReferCodes, Notify::Clicked);
             // The picture is of the code window, not of the dialog that opened it; front needs at
             // least one window in the list, which the notification above provides.
             return *owner.CodeWindows().front();
         }},
        {"1004-mode2",
         [](Gallery &g) -> CDialogEx & {
             auto &d = g.open<CDlgAveSelectAttribute>(
                 AveSelectAttributeSettings(&g.calc, &g.conditions, 2));
             select(d, IdcAveSelectAttribute::ChosenList, 1);
             return d;
         }},
        {"1267",
         [](Gallery &g) -> CDialogEx & {
             auto &d = g.open<CDlgMakeFrequency>(MakeFrequencySettings(&g.calc, 0));
             d.MoveToChosen(1);
             d.MoveToChosen(2);
             select(d, IdcMakeFrequency::AttributeList, 0);
             return d;
         }},
        {"1172",
         [](Gallery &g) -> CDialogEx & {
             auto &d = g.open<CDlgCalcCorrelation>(CalcCorrelationSettings(&g.calc, &g.conditions));
             d.MoveToSlot(0, 0);
             d.MoveToSlot(2, 1);
             // The moves are made in code, so the list's selection change is sent by hand
             // afterwards, once both slots are filled.
             d.SendNotify(IdcCalcCorrelation::AttributeList, Notify::SelChange);
             return d;
         }},
        {"1295",
         [](Gallery &g) -> CDialogEx & {
             auto &d = g.open<CDlgDoCrossTabulation>(DoCrossTabulationSettings(&g.calc));
             d.MoveToSlot(0, 0);
             d.MoveToSlot(0, 1);
             d.SendNotify(IdcDoCrossTabulation::AttributeList, Notify::SelChange);
             return d;
         }},
        {"1175-class2",
         [](Gallery &g) -> CDialogEx & {
             auto &d = g.open<CDlgSetDivisionCode>(
                 SetDivisionSettings(CDivision(g.calc.GetAttribute(2))));
             // Row 1 is the second class, as in the state's name.
             clickRow(d.Item<QTreeWidget>(IdcSetDivisionCode::ClassList), 1);
             return d;
         }},
        {"1177",
         [](Gallery &g) -> CDialogEx & {
             auto &d = g.open<CDlgSetDivisionValue>(
                 SetDivisionSettings(CDivision(g.calc.GetAttribute(0))));
             clickRow(d.Item<QTreeWidget>(IdcSetDivisionValue::ClassList), 2);
             return d;
         }},
        {"1177-simple",
         [](Gallery &g) -> CDialogEx & {
             CDivision division(g.calc.GetAttribute(0));
             // The classes are made before the dialog opens, so they come in with its record.
             division.MakeEqualWidthClassesInRange(5, 1, 0, 3000, 0);
             auto &d = g.open<CDlgSetDivisionValue>(SetDivisionSettings(division));
             clickRow(d.Item<QTreeWidget>(IdcSetDivisionValue::ClassList), 0);
             return d;
         }},
        {"1265-quantity",
         [](Gallery &g) -> CDialogEx & {
             auto &d = g.open<CDlgChi2Test>(Chi2TestSettings(&g.calc));
             // Attribute 0 holds amounts, so this state sets bounds, 0 to 1000, where the next
             // one, on the age attribute, ticks an item instead.
             choose(d, IdcChi2Test::Attribute, 0);
             choose(d, IdcChi2Test::Population, 0);
             choose(d, IdcChi2Test::LowerKind, 0);
             d.SetDlgItemText(IdcChi2Test::LowerBound, "0");
             choose(d, IdcChi2Test::UpperKind, 1);
             d.SetDlgItemText(IdcChi2Test::UpperBound, "1000");
             SetListItemChecked(d.Item<QListWidget>(IdcChi2Test::PopulationClasses), 0, true);
             SetListItemChecked(d.Item<QListWidget>(IdcChi2Test::PopulationClasses), 1, true);
             return d;
         }},
        {"1265-choice",
         [](Gallery &g) -> CDialogEx & {
             auto &d = g.open<CDlgChi2Test>(Chi2TestSettings(&g.calc));
             choose(d, IdcChi2Test::Attribute, 2);
             choose(d, IdcChi2Test::Population, 0);
             SetListItemChecked(d.Item<QListWidget>(IdcChi2Test::ItemList), 0, true);
             // One item is ticked but no population class, and OnOK runs on that half-filled
             // state.
             d.OnOK();
             return d;
         }},
        {"1228-ten-tabs",
         [](Gallery &g) -> CDialogEx & {
             auto &d = g.open<CDlgPopRevise>(PopReviseSettings(&g.calc));
             auto *spin = d.Item<CSpinButtonCtrl>(IdcPopRevise::ClassCountSpin);
             for (int i = 0; i < 8; ++i)
                 spin->Step(true);
             // Fetched after the spin steps, so the values go into the first page as it is once
             // the tabs have been added.
             CShtDivision *page = d.Tabs()->GetPage(0);
             page->FrequencyEdit()->SetWindowText("1500");
             page->WtpValueEdit()->SetWindowText("1250.5");
             return d;
         }},
        {"1234-estimate",
         [](Gallery &g) -> CDialogEx & {
             // Static, because the dialog is drawn after this function has returned; a local array
             // would be gone by then.
             static const double estimate[] = {1250.5, 38.2};
             return g.open<CDlgPopCentralValue>(PopCentralValueSettings(&g.calc, 2, estimate));
         }},
        {"1236-refused",
         [](Gallery &g) -> CDialogEx & {
             auto &d = g.open<CDlgTimeSeries>(TimeSeriesDialogSettings(&g.calc, 0, nullptr));
             d.Item<CConditionEdit>(IdcTimeSeries::WtpValue)->SetWindowText("1250.5");
             auto *rate = d.Item<CConditionEdit>(IdcTimeSeries::DiscountRate);
             rate->SetWindowText("150");
             rate->setFocus();
             // Called directly, since no key press or change of focus starts the check here; the
             // rate of 150 is the entry to be refused.
             d.ValidateEntries();
             return d;
         }},
        {"1242",
         [](Gallery &g) -> CDialogEx & {
             auto &d = g.open<CDlgCompareAvarage>(CompareDatasetSettings(
                 &g.calc, &g.output, &g.output, CompareDatasetSettings::Test::MeanDifference));
             // One of the two files the gallery saved in its constructor.
             d.SetDlgItemText(IdcCompareDataset::FirstFile, g.folder + "/調査2023.bxr");
             return d;
         }},
        {"1242-mann-whitney",
         [](Gallery &g) -> CDialogEx & {
             return g.open<CDlgCompareManWhitny>(CompareDatasetSettings(
                 &g.calc, &g.output, &g.output, CompareDatasetSettings::Test::MannWhitney));
         }},
        {"1244-refused",
         [](Gallery &g) -> CDialogEx & {
             auto &d = g.open<CDlgCompareLikelihood>(CompareLikelihoodSettings(&g.calc, &g.output));
             auto *edit = d.Item<CConditionEdit>(IdcCompareLikelihood::LogLikelihood1);
             // Positive, while the edit takes only log likelihoods below zero.
             edit->SetWindowText("12.5");
             edit->setFocus();
             d.ValidateEntries();
             return d;
         }},
        {"1246",
         [](Gallery &g) -> CDialogEx & {
             return g.open<CDlgCompareWtpTurnbull>(CompareWtpTurnbullSettings(&g.calc, &g.output));
         }},
    };
    return table;
}

// Brings the dialog into its state and saves a picture of it. Returns false when the file can't be
// written, for example because the folder is read-only.
bool render(Gallery &gallery, const std::pair<const char *, State> &state,
            const std::string &folder)
{
    CDialogEx &dialog = state.second(gallery);
    // Several rounds, because showing and laying out a window can post further events; a single
    // one could leave part of that work undone when the picture is taken.
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
    const QString file = QString::fromUtf8((folder + "/" + state.first + ".png").c_str());
    return dialog.grab().save(file, "PNG");
}

} // namespace

int main(int argc, char **argv)
{
    // Must exist before the first widget. The gallery is declared after both application objects,
    // so its dialogs are destroyed while they still exist.
    QApplication app(argc, argv);
    CBXRApp bxrApp;
    // Exit codes: 2 for a wrong number of arguments or an unknown state, 1 when a picture could
    // not be saved, 0 otherwise.
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: bxr_dialog_gallery folder [state]\n");
        return 2;
    }
    const std::string folder = argv[1];
    std::filesystem::create_directories(folder);
    // One gallery serves all states, so what a dialog changes in its survey or conditions would
    // show in the states after it, and earlier dialogs stay open.
    Gallery gallery;
    bool found = false;
    for (const auto &state : states()) {
        // The count is tested first, so argv[2] is read only when it was given. The name must
        // match in full: "1242" doesn't also select "1242-mann-whitney".
        if (argc == 3 && std::strcmp(argv[2], state.first) != 0)
            continue;
        found = true;
        // The first failure ends the run; pictures already written stay in the folder.
        if (!render(gallery, state, folder)) {
            std::fprintf(stderr, "state %s wrote no PNG\n", state.first);
            return 1;
        }
    }
    return found ? 0 : 2;
}
