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
