#pragma once

#include "output/qt/WorkbookWidget.h"

// The output workbook's control: the workbook widget, with nothing of its own (losing the focus
// is passed on unchanged).
class COutputBook : public WorkbookWidget
{
public:
    using WorkbookWidget::WorkbookWidget;
};
