#include "tests/widgets/GalleryDialog.h"

#include "widgets/ConditionEdit.h"
#include "widgets/DataExchange.h"
#include "widgets/SpinButtonCtrl.h"

const NotifyEntry<GalleryDialog> GalleryDialog::s_notify[] = {
    {2010, Notify::Clicked, &GalleryDialog::onCheck2010},
    {2011, Notify::Clicked, &GalleryDialog::onRadio2011},
    {2014, Notify::SelChange, &GalleryDialog::onLevel},
    {2015, Notify::EditChange, &GalleryDialog::onMethodEdit},
    {2016, Notify::SelChange, &GalleryDialog::onList2016},
    {2016, Notify::DoubleClicked, &GalleryDialog::onList2016Double},
    {2017, Notify::SelChange, &GalleryDialog::onList2017},
    {2001, Notify::EditChange, &GalleryDialog::onCountChange},
    {2001, Notify::EditKillFocus, &GalleryDialog::onCountLeave},
    {2018, Notify::ItemChanged, &GalleryDialog::onItem2018},
    {2009, Notify::ThumbPosition, &GalleryDialog::onClasses},
    {2021, Notify::SelChange, &GalleryDialog::onTab},
};

GalleryDialog::GalleryDialog(QWidget *parent)
    : CDialogEx(IddGallery, parent)
{
    ui.setupUi(this);
    SetNotifyTable(s_notify);
}

void GalleryDialog::note(int id, const char *what)
{
    events.push_back(std::to_string(id) + ":" + what);
}

bool GalleryDialog::OnInitDialog()
{
    ui.id2001->SetIntegerMode(0);
    ui.id2001->SetIntRange(1, 60);
    ui.id2003->SetRealMode(0);
    ui.id2003->SetDecimals(2, 1);
    ui.id2004->SetLimitText(10);
    ui.id2006->SetRealMode(1);
    ui.id2008->SetIntegerMode(0);
    ui.id2008->SetIntRange(2, 70);
    ui.id2009->SetRange(2, 70);
    ui.id2005->LimitText(20);
    ui.id2015->LimitText(20);
    for (CConditionEdit *box : {ui.id2001, ui.id2003, ui.id2004, ui.id2006, ui.id2008})
        box->SetErrorHandler(StatusLineReporter(1152));
    ui.id2018->InsertColumn(0, "番号", LVCFMT_LEFT, 40);
    ui.id2018->InsertColumn(1, "区分名称", LVCFMT_LEFT, 150);
    for (int i = 0; i < 3; ++i) {
        ui.id2018->InsertItem(i, std::to_string(i + 1));
        ui.id2018->SetItemText(i, 1, "区分" + std::to_string(i + 1));
    }
    CDialogEx::OnInitDialog();
    return true;
}

void GalleryDialog::DoDataExchange(CDataExchange &dx)
{
    CDialogEx::DoDataExchange(dx);
    DDX_Text(dx, 2001, count);
    DDX_Text(dx, 2003, amount);
    DDX_Text(dx, 2004, name);
    DDX_Check(dx, 2010, standardize);
    DDX_Radio(dx, 2011, format);
    DDX_CBIndex(dx, 2014, level);
    DDX_CBString(dx, 2015, method);
    DDX_Text(dx, 2008, classes);
}

void GalleryDialog::OnOK()
{
    ++okRuns;
    CDialogEx::OnOK();
}
