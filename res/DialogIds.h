#pragma once

// Template ids of the dialogs, as named constants. A dialog's help context ids are built from
// them (template id << 16 | control id), so they keep their numbers.

// Data-set export and merge.
constexpr unsigned IddDataSetExport = 166;
constexpr unsigned IddDataSetMerge = 167;

// Estimation dialogs.
constexpr unsigned IddWtpFreeCard = 1185;
constexpr unsigned IddWtpTurnbull = 1190;
constexpr unsigned IddLogisticWtp = 1201;
constexpr unsigned IddLogistic = 1269;
constexpr unsigned IddLogit = 1282;
constexpr unsigned IddAddCommonUtility = 1284;
constexpr unsigned IddOls2 = 1286;
constexpr unsigned IddTobit = 1290;
constexpr unsigned IddWeibull = 1293;
constexpr unsigned IddWeibullWtp = 1294;

// Their sub-dialogs: technique, options, initial values.
constexpr unsigned IddSelectTechnique = 1194;
constexpr unsigned IddOptionOls = 1002;
constexpr unsigned IddOptionLogit = 1198;
constexpr unsigned IddOptionLogistic = 1199;
constexpr unsigned IddOptionTobit = 1288;
constexpr unsigned IddOptionWeibull = 1291;
constexpr unsigned IddOptionLogisticAtr = 1296;
constexpr unsigned IddSetInitialValueLogistic = 1196;
constexpr unsigned IddSetInitialValueLogit = 1285;
constexpr unsigned IddSetInitialValueTobit = 1289;
constexpr unsigned IddSetInitialValueWeibull = 1292;

// Basic statistics: the basic-data confirmation and the dialogs of means, correlation,
// frequency and cross table.
constexpr unsigned IddFundamentalConfirm = 142;
constexpr unsigned IddAveSelectAttribute = 1004;
constexpr unsigned IddCalcCorrelation = 1172;
constexpr unsigned IddMakeFrequency = 1267;
constexpr unsigned IddDoCrossTabulation = 1295;

// Result-report, exclusion, division, population, comparison dialogs.
constexpr unsigned IddSelectExcept = 140;
constexpr unsigned IddReferCodes = 141;
constexpr unsigned IddAutoExecute = 144;
constexpr unsigned IddSetDivisionCode = 1175;
constexpr unsigned IddSetDivisionValue = 1177;
constexpr unsigned IddPopRevise = 1228;
constexpr unsigned IddPopCentralValue = 1234;
constexpr unsigned IddTimeSeries = 1236;
constexpr unsigned IddCompareDataset = 1242;
constexpr unsigned IddCompareLikelihood = 1244;
constexpr unsigned IddCompareWtpTurnbull = 1246;
constexpr unsigned IddChi2Test = 1265;
constexpr unsigned IddShtDivision = 1287;

// Graph window and printing (the output view's ids are in res/OutputViewIds.h).
constexpr unsigned IddGraphView = 147;
constexpr unsigned IddGraphPrint = 148;
constexpr unsigned IddPrinting = 150;
constexpr unsigned IddCalcPrint = 151;

// Frame dialogs and form screens.
constexpr unsigned IddAbout = 100;
constexpr unsigned IddPopulationView = 101;
constexpr unsigned IddWtpFreeView = 131;
constexpr unsigned IddWtpCardView = 132;
constexpr unsigned IddWtpSingleView = 133;
constexpr unsigned IddWtpDoubleView = 134;
constexpr unsigned IddFundamentalDataView1 = 136;
constexpr unsigned IddFundamentalDataView2 = 137;
constexpr unsigned IddAttributeView = 138;
constexpr unsigned IddTemplate = 149;
constexpr unsigned IddInputView = 152;
constexpr unsigned IddSetup = 165;
constexpr unsigned IddSortRecord = 174;
constexpr unsigned IddMessage = 175;
