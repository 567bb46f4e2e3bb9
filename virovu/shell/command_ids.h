#pragma once
// Command identifiers (WM_COMMAND low word) of the main window and the window
// messages the programs exchange.
#include <cstdint>

namespace virovu {

namespace msg {
inline constexpr std::uint32_t kClose = 0x0010;             // WM_CLOSE
inline constexpr std::uint32_t kCommand = 0x0111;           // WM_COMMAND
inline constexpr std::uint32_t kCompanionFinished = 0x0221; // broadcast by beatproc, viewers, Hrv
inline constexpr std::uint32_t kShellClosing = 0x0222;      // broadcast when the main window goes
} // namespace msg

namespace cmd {
// Review navigation and panel commands.
inline constexpr int kCursorLeft = 6;
inline constexpr int kCursorRight = 7;
inline constexpr int kBeep = 12;
inline constexpr int kRebuildHrTrendMenu = 13;
inline constexpr int kRedrawPanels = 34;
inline constexpr int kRedrawPanelsAlt = 200;

// HR trend submenu (display modes).
inline constexpr int kHrEventSum = 101;
inline constexpr int kHrVesSum = 102;
inline constexpr int kHrVesIso = 103;
inline constexpr int kHrVesCpl = 104;
inline constexpr int kHrVesRun = 105;
inline constexpr int kHrVesBig = 106;
inline constexpr int kHrMin = 107;
inline constexpr int kHrVesTch = 108;
inline constexpr int kHrSvesSum = 109;
inline constexpr int kHrSvesIso = 110;
inline constexpr int kHrSvesCpl = 111;
inline constexpr int kHrSvesRun = 112;
inline constexpr int kHrMax = 113;
inline constexpr int kHrPause = 114;
inline constexpr int kHrSvesTch = 115;
inline constexpr int kHrManual = 116;
inline constexpr int kHrFullDisclosure = 117;
inline constexpr int kHrArtifacts = 118;
inline constexpr int kHrToPrinter = 119;
inline constexpr int kHrStMin = 250;
inline constexpr int kHrStMax = 251;

// ST trend submenu.
inline constexpr int kStCh1LevelSlope = 121;
inline constexpr int kStCh2LevelSlope = 122;
inline constexpr int kStCh1Ch2Level = 123;

// ECG signal submenu.
inline constexpr int kAverageEcg = 131;
inline constexpr int kEctopicEcg = 132;
inline constexpr int kRrHrVariability = 133;
inline constexpr int kForms = 134;
inline constexpr int kDeleteGroups = 136;
inline constexpr int kNewAnalysis = 137;

// Misc submenu.
inline constexpr int kLeadOnOff = 141;
inline constexpr int kBattery = 142;
inline constexpr int kTable = 143;
inline constexpr int kIschBurden = 144;
inline constexpr int kCommentEdit = 145;
inline constexpr int kService = 146;
inline constexpr int kQuality = 147;

inline constexpr int kEcgFull = 151;
inline constexpr int kHrv = 152;
inline constexpr int kEventViewer = 153;
inline constexpr int kPatient = 161;
inline constexpr int kParameters = 171;
inline constexpr int kRead = 172;

// D&Base submenu.
inline constexpr int kDbLoad = 181;
inline constexpr int kDbSave = 184;
inline constexpr int kDbArchive = 185;
inline constexpr int kDbRemove = 187;
inline constexpr int kDbDirectories = 188;
inline constexpr int kDbPatient = 189; // the shown recording's patient identification

inline constexpr int kPrint = 192;
inline constexpr int kPrinterSetup = 193;
inline constexpr int kColorSetup = 201;
inline constexpr int kOptionSetup = 202;
inline constexpr int kHardwareSetup = 203;
inline constexpr int kArchiveSetup = 204;
inline constexpr int kReviewNavigation = 210;
inline constexpr int kHelpOnHelp = 211;
inline constexpr int kHelpContents = 212;
inline constexpr int kAbout = 213;

// Language submenu: 220..231 and 233 (225, the reserved code, has no item).
inline constexpr int kLanguageFirst = 220;
inline constexpr int kLanguageLast = 231;
inline constexpr int kLanguageSwedish = 233;
inline constexpr int kExport = 232;

inline constexpr int kZoomOut = 1500;
inline constexpr int kZoomIn = 1501;
inline constexpr int kButtonFirst = 2001;
inline constexpr int kButton2002 = 2002;
inline constexpr int kButton2004 = 2004;
inline constexpr int kButton2005 = 2005;
inline constexpr int kButton2013 = 2013;
inline constexpr int kButton2014 = 2014;
inline constexpr int kTableCheckBox = 5000;
inline constexpr int kDownloadResult = 9999; // from recpull, lParam tells the outcome
inline constexpr int kKeyboardNavigation = 40001;
} // namespace cmd

namespace download_result {
inline constexpr std::int64_t kSuccess = 9999;
inline constexpr std::int64_t kFailure = 9998;
} // namespace download_result

} // namespace virovu
