#pragma once

#include "ui_framework/menus/command.h"

/// The commands of the main window. main_menu.cpp gives them their places.
namespace command {

inline constexpr CommandId SaveAs = 1000;
inline constexpr CommandId SaveAll = 1001;
inline constexpr CommandId Save = 1002;
inline constexpr CommandId CloseDocument = 1003;
inline constexpr CommandId CloseAllDocuments = 1004;
inline constexpr CommandId ListFiles = 1011;
inline constexpr CommandId Export = 1016;
inline constexpr CommandId ConvertFiles = 1017;
inline constexpr CommandId ExportThicknessCurve = 1295;
inline constexpr CommandId Open = 1052;
inline constexpr CommandId NewDocument = 1293;
inline constexpr CommandId NewGasAdsSample = 1294;
inline constexpr CommandId ExtraFileCommand = 1300;
inline constexpr CommandId Exit = 57665;

inline constexpr CommandId Report = 1018;
inline constexpr CommandId CloseAllReports = 1019;
inline constexpr CommandId OpenReport = 1030;
inline constexpr CommandId HeatOfAdsorption = 1179;
inline constexpr CommandId KernelModels = 1270;

inline constexpr CommandId GridSettings = 1031;
inline constexpr CommandId FillHistograms = 1032;
inline constexpr CommandId DefaultMethod = 1033;
inline constexpr CommandId SampleNaming = 1034;
inline constexpr CommandId FirstAuditOption = 1047;
inline constexpr CommandId SecondAuditOption = 1048;
inline constexpr CommandId ToggleUserType = 1092;
inline constexpr CommandId RestrictedUser = 1093;
inline constexpr CommandId BasicUser = 1094;
inline constexpr CommandId AdvancedUser = 1095;
inline constexpr CommandId ServiceMode = 1097;
inline constexpr CommandId Units = 1100;
inline constexpr CommandId LibraryManager = 1101;
inline constexpr CommandId ThermalTranspiration = 1182;
inline constexpr CommandId ShowDegasConditions = 1183;
inline constexpr CommandId WarnIfNoShield = 1184;
inline constexpr CommandId DumpState = 1262;
inline constexpr CommandId ActiveMetals = 10025;
inline constexpr CommandId MaterialProperties = 10026;

inline constexpr CommandId ShowMessages = 1091;
inline constexpr CommandId CascadeWindows = 57650;
inline constexpr CommandId TileWindows = 57651;
inline constexpr CommandId FirstWindow = 65280;
inline constexpr CommandId MoreWindows = 65289;

inline constexpr CommandId OpenLink = 1298;
inline constexpr CommandId ManualPages = 1303;
inline constexpr CommandId FirstUserEntry = 1400;
inline constexpr CommandId About = 57664;
inline constexpr CommandId Help = 57670;

}  // namespace command

/// The id of the menu bar's template.
inline constexpr unsigned kMainMenuId = 128;

/// What can be posted to the main frame, which fires it as `EEventKind::FrameMessage`.
namespace frame_message {
/// Somebody has asked the main window to close.
inline constexpr unsigned CloseRequested = 16;
/// The grid lines, the filling of histograms or the thermal-transpiration option changed; live graphs rebuild.
inline constexpr unsigned GraphSettingsChanged = 1324;
/// In audit mode: a user has logged on or off.
inline constexpr unsigned UserChanged = 1325;
/// Plus the kind of unit: the time has come to start those units.
inline constexpr unsigned FirstUnitStart = 1334;
inline constexpr unsigned LastUnitStart = 1344;
}  // namespace frame_message
