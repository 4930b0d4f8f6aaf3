/*
 * Turns the included control list into named constants, grouped by dialog namespace.
 */
#pragma once

#include "res/ControlIds.h"

#define BXR_CONTROL(templateId, dialog, name, id) BXR_DECLARE_CONTROL(dialog, name, id)
#include "res/DataSetDialogControls.inc"
#undef BXR_CONTROL
