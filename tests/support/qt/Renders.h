#pragma once

#include "platform/qt/QtDrawingContext.h"

#include <QDir>
#include <QString>

// Offscreen renders of the GUI tests: the folder they are saved in for a person to look at
// ($BXR_RENDER_DIR, else renders/ under the test's working folder, made when missing), and the
// number of pixels of a colour in a painted bitmap.

inline QString renderFolder()
{
    const QString folder = qEnvironmentVariableIsSet("BXR_RENDER_DIR")
                               ? qEnvironmentVariable("BXR_RENDER_DIR")
                               : QDir::current().filePath(QStringLiteral("renders"));
    QDir().mkpath(folder);
    return folder;
}

inline int countPixels(const QtDrawingContext &dc, COLORREF colour)
{
    const Size size = dc.bitmapSize();
    int n = 0;
    for (int y = 0; y < size.cy; ++y)
        for (int x = 0; x < size.cx; ++x)
            n += dc.getPixel(x, y) == colour ? 1 : 0;
    return n;
}
