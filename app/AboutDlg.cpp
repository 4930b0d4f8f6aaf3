#include "app/AboutDlg.h"

#include "common/AppServices.h"
#include "res/DialogIds.h"
#include "res/FrameDialogControls.h"

#include "ui_AboutDlg.h"

#include <QApplication>

CAboutDlg::CAboutDlg(QWidget *parent)
    : CDialogEx(IddAbout, parent)
    , m_ui(std::make_unique<Ui::AboutDlg>())
{
    m_ui->setupUi(this);
    m_ui->icon->setPixmap(QApplication::windowIcon().pixmap(32, 32));
}

// Defaulted here and not in the header, because the unique_ptr can delete Ui::AboutDlg only where
// that class is complete.
CAboutDlg::~CAboutDlg() = default;

bool CAboutDlg::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    FileVersionInfo info;
    GetModuleVersion(info);
    SetDlgItemText(IdcAbout::Version, "Version " + std::to_string(info.GetMajor()) + "."
                                          + std::to_string(info.GetMinor()) + "."
                                          + std::to_string(info.GetBuild()) + "."
                                          + std::to_string(info.GetRevision()));
    return true;
}
