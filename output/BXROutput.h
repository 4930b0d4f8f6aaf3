#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "output/BXRBitmap.h"
#include "output/BXROutputObj.h"

// One faulty respondent value found by the data-set check: the attribute's index and the record's
// index (both from 0) and the reason (code page 932). The text is kept by the result that holds the
// finding, so a check of a full data set holds each reason once.
class CBXRInputError
{
public:
    CBXRInputError(int attribute, int record, const std::string *message)
        : m_attribute(attribute)
        , m_record(record)
        , m_message(message)
    {}
    int GetAttribute() const { return m_attribute; }
    int GetRecord() const { return m_record; }
    const std::string &GetMessage() const { return *m_message; }

private:
    int m_attribute;
    int m_record;
    const std::string *m_message;
};

// The result of one analysis: its title, the positioned objects in the order added, the graphs and
// the check's findings. It owns all of them. Indices count from 0 and are not checked.
class CBXROutput
{
public:
    CBXROutput() = default;
    CBXROutput(const CBXROutput &) = delete;
    CBXROutput &operator=(const CBXROutput &) = delete;
    virtual ~CBXROutput() = default;

    void SetTitle(const std::string &title) { m_title = title; }
    std::string GetTitle() const { return m_title; }

    // Takes ownership.
    void AddObject(CBXROutputObj *object);
    // A text cell with alignment 0, font size 11, not as text.
    void AddText(int col, int row, const std::string &text);
    // Note the order: row first.
    void AddBorder(int row, int firstCol, int columns, int style);
    // An empty table for the caller to fill; the result owns it.
    CBXROutputTable *AddTable(int col, int row, int columns, int rows);
    int GetObjectCount() const { return static_cast<int>(m_objects.size()); }
    CBXROutputObj *GetAt(int index) const
    {
        return m_objects[static_cast<std::size_t>(index)].get();
    }

    // A new width x height bitmap named name, appended; its drawing context, into which the caller
    // draws, or null (nothing appended) when it cannot be made.
    DrawingContext *AddBitmap(int width, int height, const std::string &name);
    bool HasBitmaps() const { return !m_bitmaps.empty(); }
    int GetBitmapCount() const { return static_cast<int>(m_bitmaps.size()); }
    CBXRBitmap *GetBitmapAt(int index) const
    {
        return m_bitmaps[static_cast<std::size_t>(index)].get();
    }
    // Moves every bitmap, in order, to the end of receiver, which owns them from then on.
    void TransferBitmaps(std::vector<std::unique_ptr<CBXRBitmap>> &receiver);

    void AddInputError(int attribute, int record, const std::string &message);
    int GetInputErrorCount() const { return static_cast<int>(m_inputErrors.size()); }
    const CBXRInputError *GetInputErrorAt(int index) const
    {
        return &m_inputErrors[static_cast<std::size_t>(index)];
    }

private:
    std::vector<std::unique_ptr<CBXROutputObj>> m_objects;
    std::string m_title;
    std::vector<std::unique_ptr<CBXRBitmap>> m_bitmaps;
    std::vector<CBXRInputError> m_inputErrors;
    std::deque<std::string> m_messages; // the distinct reasons, at stable addresses
};
