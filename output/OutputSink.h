#pragma once

class CBXROutput;

// Where a finished result goes to be shown: the results view writes it into a new sheet of the
// output workbook named after its title. An output without cells is ignored (a refused or
// cancelled analysis leaves no sheet). The output stays the caller's; implementations take what
// they keep (its graphs) during the call.
class OutputSink
{
public:
    virtual ~OutputSink() = default;
    virtual void ShowOutput(CBXROutput &output) = 0;
};
