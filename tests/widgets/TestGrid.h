#pragma once

#include "widgets/GridListEdit.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

// A grid for tests: column 0 an amount (real, two decimals at most, may be empty), column 1 a
// name (text, 8 bytes). The last row is the entry row; typing into it adds a new entry row.
// "999" in column 0 is refused with "同一の提示額が有ります。". Every call of the virtual
// operations that report something is logged.
class TestGrid : public CGridListEdit
{
    Q_OBJECT

public:
    explicit TestGrid(QWidget *parent = nullptr);

    // n data rows ("100", "200", ...; names "A", "B", ...) and the entry row.
    void SetRows(int n);
    // Cells GetCellCondition refuses.
    std::set<std::pair<int, int>> locked;
    std::vector<std::string> log;

    bool GetCellCondition() override;
    bool AcceptCellText(QWidget *gainer, std::string &message) override;
    void OnCellEditEnd() override;
    void OnEditLeave(QWidget *gainer) override;
};
