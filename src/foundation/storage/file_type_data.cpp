#include "foundation/storage/file_type_data.h"

#include <algorithm>

#include "foundation/file_spec.h"
#include "texts/file_types.h"

namespace {

// The order decides between rows that match the same name.
constexpr CFileTypeData kFileTypes[] = {
    {EFileType::None, L"", TextId::None, EFileCategory::Other},
    {EFileType::Sample, L"*.SMP", text::FileTypeSample, EFileCategory::Sample},
    {EFileType::Method, L"*.MTH", text::FileTypeMethod, EFileCategory::Method},
    {EFileType::DefaultMethod, L"*.DMT", text::FileTypeDefaultMethod, EFileCategory::Other},
    {EFileType::Adsorptive, L"*.ADP", text::FileTypeAdsorptive, EFileCategory::Adsorptive},
    {EFileType::AnalysisConditions, L"*.ANC", text::FileTypeAnalysisConditions, EFileCategory::AnalysisConditions},
    {EFileType::ReportOptions, L"*.RPO", text::FileTypeReportOptions, EFileCategory::ReportOptions},
    {EFileType::SampleTube, L"*.STB", text::FileTypeSampleTube, EFileCategory::SampleTube},
    {EFileType::DegasConditions, L"*.DEG", text::FileTypeDegasConditions, EFileCategory::DegasConditions},
    {EFileType::Penetrometer, L"*.PEN", text::FileTypePenetrometer, EFileCategory::Penetrometer},
    {EFileType::MaterialProperties, L"*.MTP", text::FileTypeMaterialProperties, EFileCategory::MaterialProperties},
    {EFileType::AlphaSCurve, L"*.ALS", text::FileTypeAlphaSCurve, EFileCategory::Other},
    {EFileType::ThicknessCurve, L"*.THK", text::FileTypeThicknessCurve, EFileCategory::Other},
    {EFileType::FluidProperties, L"*.FPI", text::FileTypeFluidProperties, EFileCategory::Other},
    {EFileType::TextReport, L"*.RPT", text::FileTypeTextReport, EFileCategory::Other},
    {EFileType::SampleList, L"LIST.LST", text::FileTypeSampleList, EFileCategory::Other},
    {EFileType::ScriptTest, L"*.DAV", text::FileTypeScriptTest, EFileCategory::Other},
    {EFileType::ScriptConditions, L"*.SAC", text::FileTypeScriptConditions, EFileCategory::Other},
    {EFileType::ScriptReportOptions, L"*.SRO", text::FileTypeScriptReportOptions, EFileCategory::Other},
    {EFileType::Qw, L"*.QW", text::FileTypeQw, EFileCategory::Other},
    {EFileType::DegasScriptTest, L"*.DAV-529", text::FileTypeScriptTest, EFileCategory::Other},
    {EFileType::DegasScriptConditions, L"*.SAC-529", text::FileTypeScriptConditions, EFileCategory::Other},
    {EFileType::DegasScriptReportOptions, L"*.SRO-529", text::FileTypeScriptReportOptions, EFileCategory::Other},
    {EFileType::Html, L"*.HTM", text::FileTypeHtml, EFileCategory::Other},
    {EFileType::Pdf, L"*.PDF", text::FileTypePdf, EFileCategory::Other},
    {EFileType::Text, L"*.TXT", text::FileTypeText, EFileCategory::Other},
    {EFileType::Report, L"*.REP", text::FileTypeTextReport, EFileCategory::Other},
    {EFileType::Spreadsheet, L"*.XLS", text::FileTypeSpreadsheet, EFileCategory::Other},
    {EFileType::Metafile, L"*.EMF", text::FileTypeMetafile, EFileCategory::Other},
    {EFileType::Bitmap, L"*.BMP", text::FileTypeBitmap, EFileCategory::Other},
    {EFileType::Python, L"*.PY", text::FileTypePython, EFileCategory::Other},
    {EFileType::PythonWindowed, L"*.PYW", text::FileTypePythonWindowed, EFileCategory::Other},
    {EFileType::Zip, L"*.zip", text::FileTypeZip, EFileCategory::Other},
    {EFileType::Database, L"*.DB3", text::FileTypeDatabase, EFileCategory::Other},
    {EFileType::Calibration, L"*.CAL", text::FileTypeCalibration, EFileCategory::Other},
    {EFileType::Template, L"*.TPL", text::FileTypeTemplate, EFileCategory::Other},
    {EFileType::Data, L"*.DTA", text::FileTypeData, EFileCategory::Other},
    {EFileType::HeatOfAdsorption, L"*.HOA", text::FileTypeHeatOfAdsorption, EFileCategory::Other},
    {EFileType::Quantities, L"*.QNT", text::FileTypeQuantities, EFileCategory::Other},
    {EFileType::MassSpecGases, L"*.MGD", text::FileTypeMassSpecGases, EFileCategory::Other},
    {EFileType::Sequence, L"*.SEQ", text::FileTypeSequence, EFileCategory::Other},
    {EFileType::Reference, L"*.REF", text::FileTypeReference, EFileCategory::Other},
    {EFileType::DftModel2, L"*.DF2", text::FileTypeDftModel2, EFileCategory::Other},
    {EFileType::DftModel3, L"*.DF3", text::FileTypeDftModel3, EFileCategory::Other},
    {EFileType::All, L"*.*", text::FileTypeAll, EFileCategory::Other},
};

const CFileTypeData& FindRow(std::span<const CFileTypeData> rows, const auto& matches) {
  const auto found = std::ranges::find_if(rows, matches);
  return found == rows.end() ? kFileTypes[0] : *found;
}

}  // namespace

const CFileTypeData& CFileTypeData::FindByNumber(EFileType type) {
  return FindRow(All(), [&](const CFileTypeData& row) { return row.type == type; });
}

const CFileTypeData& CFileTypeData::FindByPattern(const CFileSpec& pattern) {
  return FindRow(All(), [&](const CFileTypeData& row) { return pattern.HasSameExtension(CFileSpec(row.pattern)); });
}

const CFileTypeData& CFileTypeData::FindByFileName(const CFileSpec& path) {
  if (path.GetExtension().IsEmpty()) return kFileTypes[0];  // It would match every pattern.
  return FindRow(All(), [&](const CFileTypeData& row) { return path.MatchesWildcard(CFileSpec(row.pattern)); });
}

const CFileTypeData& CFileTypeData::Lookup(EFileCategory category) {
  return FindRow(kFileTypes, [&](const CFileTypeData& row) { return row.category == category; });
}

std::span<const CFileTypeData> CFileTypeData::All() { return std::span(kFileTypes).subspan(1); }
