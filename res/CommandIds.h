#pragma once

// Command ids of the menus, tool bars and accelerators beyond the results screen's (those are in
// res/OutputViewIds.h, included here). The framework's standard ids keep their values.

#include "res/OutputViewIds.h"

// File menu.
constexpr int IdFileNew = 57600;
constexpr int IdFileOpen = 57601;
constexpr int IdFileSave = 57603;
constexpr int IdFileSaveAs = 57604;
constexpr int IdFilePrintSetup = 57606;
// The recent files: 57616 is the newest.
constexpr int IdFileMruFirst = 57616;
constexpr int IdFileMruLast = 57631;
constexpr int IdmOptions = 32820;
constexpr int IdAppExit = 57665;

// View menu.
constexpr int IdViewToolbar = 59392;
constexpr int IdViewStatusBar = 59393;
constexpr int IdViewNavigationBar = 1;

// Screen navigation.
constexpr int IdcNextView = 1413;
constexpr int IdcPreviousView = 1412;
constexpr int IdmFirstView = 32846;
constexpr int IdmResultsView = 32842;

// Help menu.
constexpr int IdAppAbout = 57664;
constexpr int IdHelpIndex = 57666;
constexpr int IdHelpFinder = 57667;
constexpr int IdContextHelp = 57669;
constexpr int IdHelp = 57670;
constexpr int IdDefaultHelp = 57671;
constexpr int IdmHelpHomePage = 32861;

// Private commands of the dummy menu 176, posted by screens and windows to themselves.
constexpr int IdcF1EndEdit = 32847;
constexpr int IdcTemplateCopy = 32848;
constexpr int IdcTemplateDelete = 32849;
constexpr int IdcTemplateGet = 32850;
constexpr int IdcTemplateName = 32851;
constexpr int IdcTemplateSelect = 32852;
constexpr int IdcTemplateRenumber = 32853;
constexpr int IdcTemplateDown = 32854;
constexpr int IdcTemplateUp = 32855;
constexpr int IdcMoveToolbar = 32859;
constexpr int IdcSelectCode = 32860;

// Standard tool-bar and status-bar ids of the frame.
constexpr int IdwToolbar = 0xE800;
constexpr int IdwStatusBar = 0xE801;
constexpr int IdwFirstPane = 0xE900;

// The main window's resource (menu, icon, document string).
constexpr unsigned IdrMainFrame = 128;
// The navigation tool bar's resource.
constexpr unsigned IdrNavigationBar = 139;
