#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

// Every .ui template of the source tree, built as its class would build it: the dialogs' font
// first (ApplyDialogFont), then the template's setupUi.
struct UiForm
{
    const char *path; // relative to the source folder
    std::function<std::unique_ptr<QWidget>()> create;
};

const std::vector<UiForm> &uiForms();
