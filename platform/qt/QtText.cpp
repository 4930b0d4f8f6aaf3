#include "platform/qt/QtText.h"

#include "platform/core/Cp932.h"

bool toQString(std::string_view cp932, QString &out)
{
    std::u16string wide;
    if (!cp932ToUtf16(cp932, wide))
        return false;
    out = QString::fromUtf16(wide.data(), static_cast<qsizetype>(wide.size()));
    return true;
}

QString toQString(std::string_view cp932)
{
    QString out;
    if (toQString(cp932, out))
        return out;
    std::string utf8 = cp932ToUtf8Lossy(cp932);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

bool fromQString(const QString &text, std::string &out)
{
    std::u16string_view wide(reinterpret_cast<const char16_t *>(text.utf16()),
                             static_cast<size_t>(text.size()));
    return utf16ToCp932(wide, out);
}
