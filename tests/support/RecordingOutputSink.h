#pragma once

#include <string>
#include <vector>

#include "output/OutputSink.h"

// An output sink that records every output it is given with cells: its title, its sheet as
// resultSheetText gives it and its number of graphs (texts in code page 932). Outputs without cell
// objects are ignored, as the output view ignores them, and only counted.
class RecordingOutputSink : public OutputSink
{
public:
    struct Shown
    {
        std::string title;
        std::string sheet;
        int bitmaps = 0;
    };
    std::vector<Shown> shown;
    int ignored = 0;

    void ShowOutput(CBXROutput &output) override;
};
