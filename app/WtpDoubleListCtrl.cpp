/*
 * Sets up the double-bounded bid grid by giving CBidGridList the rules object m_core together with
 * four columns, each with heading, alignment and default width.
 */
#include "app/WtpDoubleListCtrl.h"

CWtpDoubleListCtrl::CWtpDoubleListCtrl(QWidget *parent)
    : CBidGridList(parent)
    , m_core(*this)
{
    static const Column columns[] = {{"番号", LVCFMT_LEFT, 40},
                                     {"提示額", LVCFMT_RIGHT, 60},
                                     {"初回受諾", LVCFMT_RIGHT, 60},
                                     {"初回拒否", LVCFMT_RIGHT, 60}};
    SetRules(m_core, columns, 4);
}
