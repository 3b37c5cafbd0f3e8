#pragma once

#include <span>

#include "gasads_sample/collected/legacy_records.h"

class CFileSpec;
class CGasAdsCollectedData;
class CGasAdsSample;
class CReportOptionsSubset;
class CStr;

/// A kind of data file of older instruments and of the older driver software, and what takes each part of its record:
/// its layout, the import of the measured data for a measured and for an entered record (none: such records hold no
/// isotherm), and the import of the report options, which then has every report type convert its own options from the
/// record (the whole record for layout D, the options block for the others).
struct SLegacyFileKind {
  /// The file's extension, or else the first two letters of its base name; letter case does not count.
  const wchar_t* extension;
  const wchar_t* prefix;
  ELegacyLayout layout;
  void (CGasAdsCollectedData::*importMeasured)(ByteSpan record, CStr& messages);
  void (CGasAdsCollectedData::*importEntered)(ByteSpan record, CStr& messages);
  void (*importOptions)(CReportOptionsSubset& options, CStr& messages, const CStr& title, ByteSpan record,
                        const CStr& adsorptive);
};

std::span<const SLegacyFileKind> LegacyFileKinds();
/// Null for a file of none of the kinds.
const SLegacyFileKind* FindLegacyFileKind(const CFileSpec& file);

/// Takes a data file of an older instrument into a new sample: the sample mass, the measured data and the report
/// options. Appends to `log` what the user should know of it. False, with the reason in the log and the sample as it
/// was, when the file is of no known kind, cannot be read or does not hold what its kind must.
bool ImportLegacySampleFile(CGasAdsSample& sample, CStr& log, const CFileSpec& source);

/// Gives the report types of a sample whose collected points were stored with report flags of version 1 the ranges
/// that those flags marked, and turns the flags into exclusions. Nothing happens for the points of a later version.
bool UpgradeVersion1Flags(CGasAdsSample& sample);

/// Offers the kinds in the file selector of the conversion.
void RegisterLegacyFileTypes();
