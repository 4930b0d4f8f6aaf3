#include "output/qt/QtTextClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/qt/QtText.h"

void QtTextClipboard::setText(const std::string &cp932)
{
    QString text;
    // The control's texts are code page 932 already; an undecodable byte would be its own fault.
    if (!toQString(cp932, text))
        return;
    QGuiApplication::clipboard()->setText(text);
}

bool QtTextClipboard::text(std::string &cp932) const
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasText())
        return false;
    std::string converted;
    if (!fromQString(data->text(), converted))
        return false;
    cp932 = std::move(converted);
    return true;
}
