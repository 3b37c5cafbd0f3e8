#pragma once

#include <functional>
#include <memory>
#include <span>

#include "report_model/report_list_base.h"

class CFileSubsystem;

/// Makes a catalogue's report type, with the options that a file holds.
using ReportTypeCreator = std::function<std::unique_ptr<CReportTypeBase>(CFileManager*, const CFileSpec&, EAccessMode)>;

template <class Type>
std::unique_ptr<CReportTypeBase> CreateReportType(CFileManager* manager, const CFileSpec& path, EAccessMode mode) {
  return std::make_unique<Type>(manager, path, mode);
}

/// One report type of a catalogue, and the name under which its failure is reported.
struct SCatalogueRow {
  ReportTypeCreator create;  ///< Empty rows are left out.
  TextId name;
};

/// How a catalogue's report types open their options file: for inspection only while logon and audit are on.
EAccessMode CatalogueAccessMode();

/// Replaces the list's contents by the rows' report types, in order, with the options in `optionsFile`; the list owns
/// them. A type that cannot be made is reported to the user and ends the list, and the answer is false.
bool FillReportCatalogue(CReportListBase& catalogue, CFileManager& manager, const CFileSpec& optionsFile,
                         std::span<const SCatalogueRow> rows, EAccessMode mode = CatalogueAccessMode());

/// Replaces the list's contents by the chemisorption report types, with the options in `optionsFile`. `userDefined`
/// makes the type of the user's scripts, which is left out without it. A type that cannot be made is reported to the
/// user and ends the list, and the answer is false. From now on samples can produce their reports.
bool FillOrdaneReportCatalogue(CReportListBase& catalogue, CFileManager& manager, const CFileSpec& optionsFile,
                               const ReportTypeCreator& userDefined = {});

/// Registers such a list with the file subsystem as the catalogue of chemisorption samples. An empty `optionsFile`
/// stands for the default sample.
bool CreateOrdaneReportCatalogue(CFileSubsystem& files, const ReportTypeCreator& userDefined = {},
                                 const CFileSpec& optionsFile = {});
