#include "tests/widgets/GalleryDialog.h"

#include "widgets/ConditionEdit.h"
#include "widgets/DataExchange.h"
#include "widgets/SpinButtonCtrl.h"

const NotifyEntry<GalleryDialog> GalleryDialog::s_notify[] = {
    {IdcGallery::Standardize, Notify::Clicked, &GalleryDialog::onCheck2010},
    {IdcGallery::FormatCard, Notify::Clicked, &GalleryDialog::onRadio2011},
    {IdcGallery::Significance, Notify::SelChange, &GalleryDialog::onLevel},
    {IdcGallery::Method, Notify::EditChange, &GalleryDialog::onMethodEdit},
    {IdcGallery::AttributeList, Notify::SelChange, &GalleryDialog::onList2016},
    {IdcGallery::AttributeList, Notify::DoubleClicked, &GalleryDialog::onList2016Double},
    {IdcGallery::ChosenList, Notify::SelChange, &GalleryDialog::onList2017},
    {IdcGallery::Count, Notify::EditChange, &GalleryDialog::onCountChange},
    {IdcGallery::Count, Notify::EditKillFocus, &GalleryDialog::onCountLeave},
    {IdcGallery::ClassList, Notify::ItemChanged, &GalleryDialog::onItem2018},
    {IdcGallery::ClassesSpin, Notify::ThumbPosition, &GalleryDialog::onClasses},
    {IdcGallery::ClassTabs, Notify::SelChange, &GalleryDialog::onTab},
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
    ui.id2022->LimitText(10);
    for (CConditionEdit *box : {ui.id2001, ui.id2003, ui.id2004, ui.id2006, ui.id2008})
        box->SetErrorHandler(StatusLineReporter(IdcGallery::StatusLine));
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
    DDX_Text(dx, IdcGallery::Count, count);
    DDX_Text(dx, IdcGallery::Amount, amount);
    DDX_Text(dx, IdcGallery::Name, name);
    DDX_Check(dx, IdcGallery::Standardize, standardize);
    DDX_Radio(dx, IdcGallery::FormatCard, format);
    DDX_CBIndex(dx, IdcGallery::Significance, level);
    DDX_CBString(dx, IdcGallery::Method, method);
    DDX_Text(dx, IdcGallery::Classes, classes);
}

void GalleryDialog::OnOK()
{
    ++okRuns;
    CDialogEx::OnOK();
}
