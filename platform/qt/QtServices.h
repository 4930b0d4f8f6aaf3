#pragma once

#include <functional>
#include <map>

#include "platform/core/DialogService.h"
#include "platform/core/FileDialogService.h"
#include "platform/core/WaitCursor.h"

class QWidget;

// The wait cursor as the application's override cursor.
class QtBusyIndicator : public BusyIndicator
{
public:
    void setBusy(bool busy) override;
};

// While a modal box or dialog runs, a wait cursor gives way to the arrow, as a dialog's own
// window sets its cursor on the desktop; the wait cursor comes back when the object goes. Does
// nothing when no override cursor is set.
class ModalArrowCursor
{
public:
    ModalArrowCursor();
    ~ModalArrowCursor();
    ModalArrowCursor(const ModalArrowCursor &) = delete;
    ModalArrowCursor &operator=(const ModalArrowCursor &) = delete;

private:
    bool m_pushed;
};

// File dialogs as QFileDialog (Qt's own dialog, so every desktop shows the same one). A filter
// shows exactly its description and matches its patterns. In a save dialog a name typed without
// an extension gets the extension of the chosen filter's first pattern, or the request's default
// extension when that pattern has none ("*.*").
class QtFileDialogService : public FileDialogService
{
public:
    explicit QtFileDialogService(QWidget *parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget *parent) { m_parent = parent; }
    FileDialogResult run(const FileDialogRequest &request) override;

private:
    QWidget *m_parent;
};

// Analysis dialogs by template id: each dialog class registers a function that runs it modally
// on the record (owner window, record, OK handler) and returns IDOK or IDCANCEL. The function
// gets a copy of the record, taken back only on IDOK (RunOnRecordCopy). An id with no registered
// dialog answers IDCANCEL.
class QtDialogService : public DialogService
{
public:
    using Runner = std::function<int(QWidget *parent, DialogRecord &record, const DialogOkHandler &onOk)>;

    explicit QtDialogService(QWidget *parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget *parent) { m_parent = parent; }
    void registerDialog(unsigned templateId, Runner runner);
    int runDialog(unsigned templateId, DialogRecord &record, const DialogOkHandler &onOk) override;

private:
    QWidget *m_parent;
    std::map<unsigned, Runner> m_runners;
};
