#include "platform/qt/QtServices.h"

#include "platform/core/MessageService.h"
#include "platform/qt/QtText.h"

#include <QApplication>
#include <QFileDialog>
#include <QStringList>

void QtBusyIndicator::setBusy(bool busy)
{
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

ModalArrowCursor::ModalArrowCursor()
    : m_pushed(QApplication::overrideCursor() != nullptr)
{
    if (m_pushed)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
}

ModalArrowCursor::~ModalArrowCursor()
{
    if (m_pushed)
        QApplication::restoreOverrideCursor();
}

FileDialogResult QtFileDialogService::run(const FileDialogRequest &request)
{
    const ModalArrowCursor arrow;
    QFileDialog dialog(m_parent, toQString(request.title), toQString(request.initialFolder));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(request.mode == FileDialogRequest::Save ? QFileDialog::AcceptSave
                                                                 : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    QStringList filters;
    for (const FileFilter &f : request.filters) {
        QString patterns = toQString(f.pattern);
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // The program's filter texts already name their patterns ("...(*.bxr)"); Qt reads the
        // patterns from the last parentheses, so they are added only where the text lacks them.
        const QString description = toQString(f.description);
        const QString named = QLatin1Char('(') + patterns + QLatin1Char(')');
        filters << (description.endsWith(named) ? description
                                                : description + QLatin1Char(' ') + named);
    }
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    if (!request.defaultExtension.empty())
        dialog.setDefaultSuffix(toQString(request.defaultExtension));
    if (!request.fileName.empty())
        dialog.selectFile(toQString(request.fileName));
    if (!request.okButtonText.empty())
        dialog.setLabelText(QFileDialog::Accept, toQString(request.okButtonText));

    FileDialogResult result;
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return result;
    // A name code page 932 cannot hold cannot be used by the program.
    if (!fromQString(dialog.selectedFiles().front(), result.path))
        return FileDialogResult();
    result.accepted = true;
    result.filterIndex = std::max(0, static_cast<int>(filters.indexOf(dialog.selectedNameFilter())));
    return result;
}

void QtDialogService::registerDialog(unsigned templateId, Runner runner)
{
    m_runners[templateId] = std::move(runner);
}

int QtDialogService::runDialog(unsigned templateId, DialogRecord &record, const DialogOkHandler &onOk)
{
    const auto it = m_runners.find(templateId);
    if (it == m_runners.end())
        return IDCANCEL;
    const ModalArrowCursor arrow;
    return RunOnRecordCopy(record, [&](DialogRecord &edited) {
        return it->second(m_parent, edited, onOk);
    });
}
