#pragma once

class CBXROutput;

// Where a finished analysis result goes to be shown: the output view writes it into a new sheet of
// the output workbook, lists it and hands its graphs to the graph window. The result report shows
// each of its outputs through this.
class OutputSink
{
public:
    virtual ~OutputSink() = default;
    // Shows the output. An output without cell objects is ignored: no sheet, no list item, and
    // its graphs are not taken. The output stays the caller's; its bitmaps may be moved out of it
    // (CBXROutput::TransferBitmaps).
    virtual void ShowOutput(CBXROutput &output) = 0;
};
