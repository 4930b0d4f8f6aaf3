#pragma once

#include "widgets/CustomEdit.h"

// A plain edit box for free-text fields (memos, names, read-only paths): no behaviour beyond
// the program's edit box.
class CEditPlus : public CCustomEdit
{
    Q_OBJECT

public:
    using CCustomEdit::CCustomEdit;
};
