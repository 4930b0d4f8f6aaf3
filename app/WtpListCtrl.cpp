/*
 * Sets up the amount grid by giving CBidGridList its rules object and two columns.
 */
#include "app/WtpListCtrl.h"

CWtpListCtrl::CWtpListCtrl(QWidget *parent)
    : CBidGridList(parent)
    , m_core(*this)
{
    static const Column columns[] = {{"番号", LVCFMT_LEFT, 40}, {"提示額", LVCFMT_RIGHT, 80}};
    SetRules(m_core, columns, 2);
}
