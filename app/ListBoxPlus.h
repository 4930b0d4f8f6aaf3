#pragma once

#include <QListWidget>

// A list box without sorting that tells its last index.
class CListBoxPlus : public QListWidget
{
    Q_OBJECT

public:
    explicit CListBoxPlus(QWidget *parent = nullptr);
    // The item count minus one (-1 for an empty list).
    int GetLastIndex() const { return count() - 1; }
};
