/*
 * Sets up a list box whose items keep the order they are put in.
 */
#include "app/ListBoxPlus.h"

CListBoxPlus::CListBoxPlus(QWidget *parent)
    : QListWidget(parent)
{
    setSortingEnabled(false);
}
