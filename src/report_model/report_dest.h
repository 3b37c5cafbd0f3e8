#pragma once

#include "foundation/file_spec.h"

class CExportDestSubEditor;
class CKQBaseView;
class CReportDestSubEditor;

enum class EReportDestinationEnum : std::int16_t { Screen = 0, Printer = 1, File = 2 };

enum class EExportFileType : std::int16_t { Report = 0, Spreadsheet = 1, Pdf = 2, Text = 3, DataExchange = 5 };

/// ".rep", ".xls" and so on; ".rep" for a type that is not known.
CStr GetExportExtension(EExportFileType type);
/// The type's name in a list of choices.
CStr GetExportTypeText(EExportFileType type);

/// Where a report goes: to the screen, a printer or a file.
class CReportDest final : public CDataContainer {
 public:
  static constexpr int kMaxCopies = 10;

  CReportDest() { SetDefaults(); }
  /// A path without a file name gets "*.rep".
  CReportDest(EReportDestinationEnum destination, const CStr& path, bool outputOn = true, int copies = 1,
              EExportFileType exportType = EExportFileType::Report, bool exportOn = true);
  CReportDest(const CReportDest& other) : CDataContainer(other) { *this = other; }
  CReportDest& operator=(const CReportDest& other);

  EReportDestinationEnum GetDestination() const { return destination_; }
  void SetDestination(EReportDestinationEnum destination);
  /// A "*" in the file name stands for the name of the document that is reported.
  const CFileSpec& GetFileSpec() const { return file_; }
  void SetFileSpec(const CFileSpec& file);
  int GetCopies() const { return copies_; }
  EExportFileType GetExportType() const { return exportType_; }
  /// Whether a report, and whether an export, is wanted at all where they are made automatically.
  bool IsOutputOn() const { return outputOn_; }
  void SetOutputOn(bool on) { outputOn_ = on; }
  bool IsExportOn() const { return exportOn_; }
  void SetExportOn(bool on) { exportOn_ = on; }
  /// What to export; the form that hosts the export sub-editor gives the values their meaning.
  std::int16_t GetExportChoice() const { return exportChoice_; }

  /// The name of a destination by its number; empty for an unknown one.
  static CStr GetDestinationText(int index);

  /// Create the sub-editor that edits this destination in place; the view owns it. See ui/report_dest_sub_editor.h.
  CReportDestSubEditor* AttachToForm(CKQBaseView* view);
  CExportDestSubEditor* AttachToExportForm(CKQBaseView* view);

  /// In audit mode, holds the destination to what the site allows.
  void FixSelection();

  void SetDefaults() override;
  std::uint8_t GetVersion() const override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

 private:
  friend class CReportDestSubEditor;
  friend class CExportDestSubEditor;

  bool outputOn_ = false;
  bool exportOn_ = false;
  EReportDestinationEnum destination_ = EReportDestinationEnum::Screen;
  CFileSpec file_;
  std::uint16_t copies_ = 1;
  EExportFileType exportType_ = EExportFileType::Report;
  std::int16_t exportChoice_ = 0;
};
