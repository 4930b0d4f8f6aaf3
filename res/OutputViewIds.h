#pragma once

// Ids of the results screen: its template, its controls and the commands it handles.

constexpr int IddOutputView = 143;
constexpr int IdcOutputList = 1352;
constexpr int IdcOutputBook = 1439;

// Statistics menu.
constexpr int IdmCalcFundamental = 32801;
constexpr int IdmCalcAverage = 32771;
constexpr int IdmCalcCorrelation = 32775;
constexpr int IdmCalcFrequency = 32776;
constexpr int IdmCalcCrossTabulation = 32777;
constexpr int IdmCalcChi2Test = 32772;
constexpr int IdmWtpFreeCard = 32778;
constexpr int IdmWtpTurnbull = 32798;
constexpr int IdmWtpWeibull = 32799;
constexpr int IdmWtpLogistic = 32800;
constexpr int IdmCalcOls = 32774;
constexpr int IdmCalcTobit = 32787;
constexpr int IdmAttributeWeibull = 32788;
constexpr int IdmAttributeLogistic = 32789;
constexpr int IdmCalcLogit = 32797;
constexpr int IdmPopRevise = 32790;
constexpr int IdmPopTotal = 32791;
constexpr int IdmTimeSeries = 32792;
constexpr int IdmCompareMeans = 32793;
constexpr int IdmCompareMannWhitney = 32794;
constexpr int IdmCompareLikelihoodRatio = 32795;
constexpr int IdmCompareTurnbull = 32796;
constexpr int IdmResultReport = 32815;

// Graph window, print, edit.
constexpr int IdmShowGraph = 32816;
constexpr int IdmPrint = 32817;
constexpr int IdFilePrint = 57607;
constexpr int IdmPrinterSetup = 32827;
constexpr int IdEditCopy = 57634;
constexpr int IdEditCut = 57635;
constexpr int IdEditPaste = 57637;
constexpr int IdEditUndo = 57643;
constexpr int IdmSelectUsedCells = 32826;

// Data set export and merge, posted on to the document.
constexpr int IdmDataExport = 32821;
constexpr int IdmDataMerge = 32822;
constexpr int IdcDataExportHook = 32856;
constexpr int IdcDataMergeHook = 32857;

// Output files.
constexpr int IdmOutputNew = 32805;
constexpr int IdmOutputOpen = 32806;
constexpr int IdmOutputSave = 32808;
