#include "output/BXROutput.h"

#include <algorithm>

void CBXROutput::AddObject(CBXROutputObj *object)
{
    m_objects.emplace_back(object);
}

void CBXROutput::AddText(int col, int row, const std::string &text)
{
    AddObject(new CBXROutputText(col, row, text, 0, 11, false));
}

void CBXROutput::AddBorder(int row, int firstCol, int columns, int style)
{
    AddObject(new CBXROutputBorder(firstCol, row, columns, style));
}

CBXROutputTable *CBXROutput::AddTable(int col, int row, int columns, int rows)
{
    auto *table = new CBXROutputTable(col, row, columns, rows);
    AddObject(table);
    return table;
}

DrawingContext *CBXROutput::AddBitmap(int width, int height, const std::string &name)
{
    auto bitmap = std::make_unique<CBXRBitmap>();
    if (!bitmap->Create(width, height, name))
        return nullptr;
    m_bitmaps.push_back(std::move(bitmap));
    return m_bitmaps.back()->GetBitmap();
}

void CBXROutput::TransferBitmaps(std::vector<std::unique_ptr<CBXRBitmap>> &receiver)
{
    for (auto &bitmap : m_bitmaps)
        receiver.push_back(std::move(bitmap));
    m_bitmaps.clear();
}

void CBXROutput::AddInputError(int attribute, int record, const std::string &message)
{
    // A check adds the same few reasons over and over; the last one used is the likely match.
    const std::string *text = nullptr;
    if (!m_inputErrors.empty() && m_inputErrors.back().GetMessage() == message) {
        text = &m_inputErrors.back().GetMessage();
    } else {
        auto it = std::find(m_messages.begin(), m_messages.end(), message);
        if (it == m_messages.end()) {
            m_messages.push_back(message);
            it = std::prev(m_messages.end());
        }
        text = &*it;
    }
    m_inputErrors.emplace_back(attribute, record, text);
}
