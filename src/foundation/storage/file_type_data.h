#pragma once

#include <cstdint>
#include <span>

#include "platform/texts.h"

class CFileSpec;

/// The kinds of file that the program reads or writes.
enum class EFileType : std::int32_t {
  None = 0,
  Sample = 1,
  Method = 2,
  DefaultMethod = 3,
  AnalysisConditions = 4,
  Adsorptive = 5,
  ReportOptions = 6,
  SampleTube = 7,
  DegasConditions = 8,
  AlphaSCurve = 9,
  ThicknessCurve = 10,
  MaterialProperties = 11,
  FluidProperties = 12,
  TextReport = 13,
  SampleList = 14,
  ScriptTest = 15,
  ScriptConditions = 16,
  ScriptReportOptions = 17,
  Qw = 18,
  DegasScriptTest = 20,
  DegasScriptConditions = 21,
  DegasScriptReportOptions = 22,
  Html = 23,
  Pdf = 24,
  Text = 25,
  Report = 26,
  Spreadsheet = 27,
  Metafile = 28,
  Bitmap = 29,
  Python = 30,
  PythonWindowed = 31,
  Zip = 32,
  Database = 33,
  Calibration = 34,
  Template = 35,
  Data = 36,
  HeatOfAdsorption = 37,
  Penetrometer = 38,
  Quantities = 39,
  MassSpecGases = 40,
  Sequence = 41,
  Reference = 42,
  DftModel2 = 43,
  DftModel3 = 44,
  All = 45,
};

/// Links a type of file to the folder in which such files live.
enum class EFileCategory : std::int32_t {
  Adsorptive = 0,
  AnalysisConditions = 1,
  DegasConditions = 2,
  Method = 3,
  ReportOptions = 4,
  Sample = 5,
  Penetrometer = 6,
  MaterialProperties = 7,
  SampleTube = 8,
  Other = 9,
};

/// One row of the table of file types. A lookup that finds nothing gives the row of `EFileType::None`.
struct CFileTypeData {
  static const CFileTypeData& FindByNumber(EFileType type);
  /// The first row whose pattern has the extension of this pattern or path.
  static const CFileTypeData& FindByPattern(const CFileSpec& pattern);
  /// The first row whose pattern matches the file's name.
  static const CFileTypeData& FindByFileName(const CFileSpec& path);
  /// The first row of the category.
  static const CFileTypeData& Lookup(EFileCategory category);
  /// Every row but that of `None`.
  static std::span<const CFileTypeData> All();

  EFileType type;
  const wchar_t* pattern;  ///< For example "*.SMP".
  TextId description;      ///< Without the pattern.
  EFileCategory category;
};
