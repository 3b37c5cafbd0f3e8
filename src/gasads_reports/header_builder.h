#pragma once

#include "foundation/str.h"
#include "gasads_reports/report_header_fill.h"

class CGasAdsSample;
class CReportHeaderData;
struct SReportHeaderOptions;

/// Fills the header of each page of a gas-adsorption report: title, logo and program, the instrument and the file, the
/// sample's fields, and the conditions of its analysis, with its degas stages when it was degassed.
class CGasAdsHeaderBuilder {
 public:
  /// The sample, and what a run corrects in its points; the header shows both. The sample must outlive the builder.
  void SetSample(const CGasAdsSample* sample, const SReportHeaderOptions* options,
                 const SReportCorrections& corrections = {});

  void BuildHeader(CReportHeaderData& header) const;
  /// Title, logo, heading, instrument, sample fields and file.
  void BuildCommonHeader(CReportHeaderData& header) const;

  /// The instrument that measured the sample: its collected data's, else the one that the file names.
  static CStr GetInstrumentText(const CGasAdsSample& sample);
  /// Without the first "Version " of the text.
  static CStr StripVersionWord(const CStr& text);
  /// The model that the kind letter of a sample's collected data stands for.
  static CStr ModelText(char kindLetter);

 private:
  void AddAnalysisPairs(CReportHeaderData& header) const;
  void AddDegasTable(CReportHeaderData& header) const;

  const CGasAdsSample* sample_ = nullptr;
  const SReportHeaderOptions* options_ = nullptr;
  SReportCorrections corrections_;
};
