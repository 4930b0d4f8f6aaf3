#pragma once

#include <QMainWindow>

// The program's main window; for now an empty frame with the program's caption.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
};
