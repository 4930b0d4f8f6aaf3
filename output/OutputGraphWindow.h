#pragma once

class CBXROutput;

// The graph window as the output view uses it: it receives each shown result's graphs, is
// emptied with the workbook, and is shown or hidden by the view.
class OutputGraphWindow
{
public:
    virtual ~OutputGraphWindow() = default;
    // Takes the output's graphs (CBXROutput::TransferBitmaps) and lists them.
    virtual void SetGraphs(CBXROutput &output) = 0;
    // Drops every graph.
    virtual void ClearGraphs() = 0;
    virtual bool isShown() const = 0;
    virtual void setShown(bool shown) = 0;
};
