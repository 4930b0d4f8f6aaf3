#pragma once

#include "output/OutputSink.h"

#include <string>
#include <vector>

// An output sink for tests: keeps, for every output shown with at least one cell, its title, its
// sheet as resultSheetText writes it and the names of its graphs; an output without cells is
// ignored, as the results view ignores it, but its title is noted among the skipped ones.
class RecordingOutputSink : public OutputSink
{
public:
    struct Sheet
    {
        std::string title; // code page 932
        std::string text;  // resultSheetText
        std::vector<std::string> graphs;
    };

    void ShowOutput(CBXROutput &output) override;

    const std::vector<Sheet> &sheets() const { return m_sheets; }
    // The titles of the shown sheets, in order.
    std::vector<std::string> titles() const;
    // Titles of the outputs that held no cell, in order (empty for an untitled one).
    const std::vector<std::string> &skipped() const { return m_skipped; }

private:
    std::vector<Sheet> m_sheets;
    std::vector<std::string> m_skipped;
};
