/*
 * Gives each control in the included list a constant in its dialog's namespace.
 */
#pragma once

#include "res/ControlIds.h"

#define BXR_CONTROL(templateId, dialog, name, id) BXR_DECLARE_CONTROL(dialog, name, id)
#include "res/EstimationDialogControls.inc"
#undef BXR_CONTROL
