#pragma once

// Control ids of the dialog templates and form screens, as named constants. The ids keep their
// numbers: a help context id is (template id << 16) | control id, and each control of a .ui
// template carries its id as the property "ctrlId" (object name "id<number>").
//
// Each template group lists its controls in a .inc file, one line per control:
//   BXR_CONTROL(template id, dialog, name, control id)
// which its header turns into `namespace Idc<dialog> { constexpr int <name> = <id>; }`.
// res/ControlTable.inc includes every group, for code that walks all templates (the template
// checks of the tests).

#define BXR_DECLARE_CONTROL(dialog, name, id)                                                      \
    namespace Idc##dialog                                                                          \
    {                                                                                              \
        constexpr int name = id;                                                                   \
    }

// The ids every template may carry.
namespace IdcCommon {
constexpr int Ok = 1;
constexpr int Cancel = 2;
// The framework's Help button.
constexpr int Help = 57670;
// The in-place editor of an editable grid, a child of the grid.
constexpr int GridEditor = 1001;
} // namespace IdcCommon
