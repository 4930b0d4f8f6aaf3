#pragma once

#include "widgets/GridListEdit.h"

#include <string>

// The grids of the input screen's card and code list: two columns, the first left-aligned, the
// second right-aligned, each half the client width at every size. Titles are code page 932.
class CTwoColumnGrid : public CGridListEdit
{
    Q_OBJECT

public:
    explicit CTwoColumnGrid(QWidget *parent = nullptr);

    // Replaces the columns by the two titled halves.
    void SetColumns(const std::string &left, const std::string &right);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void halveColumns();
};
