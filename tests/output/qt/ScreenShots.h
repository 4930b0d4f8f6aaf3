#pragma once

// Pictures of windows for a person to look at: with BXR_SCREENSHOT_DIR set (run the test under
// xvfb-run with QT_QPA_PLATFORM=xcb for real windows), a window is saved there as <name>.png.

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QString>
#include <QTabWidget>
#include <QWidget>

#include <cstdlib>

inline bool screenShotsWanted()
{
    return std::getenv("BXR_SCREENSHOT_DIR") != nullptr;
}

// Shows the tab holding `tab` first, when given.
inline void saveScreenShot(QWidget &window, const char *name, QWidget *tab = nullptr)
{
    const char *dir = std::getenv("BXR_SCREENSHOT_DIR");
    if (dir == nullptr)
        return;
    if (tab != nullptr) {
        for (QWidget *w = tab->parentWidget(); w != nullptr; w = w->parentWidget()) {
            if (auto *tabs = qobject_cast<QTabWidget *>(w)) {
                const int index = tabs->indexOf(tab);
                if (index >= 0)
                    tabs->setCurrentIndex(index);
                break;
            }
        }
    }
    QApplication::processEvents();
    window.grab().save(QDir(QString::fromLocal8Bit(dir))
                           .filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
}
