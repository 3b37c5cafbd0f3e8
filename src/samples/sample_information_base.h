#pragma once

#include <array>

#include "foundation/records/date_time_value.h"
#include "foundation/storage/coord_subset.h"
#include "samples/sample_mass.h"

class CKQIEditor;
class CMethodCombo;

/// Where the data of a sample comes from.
enum class CollectedDataType : std::uint16_t { Collected = 0, Entered = 1, Calculated = 2 };

/// What the user types about a sample. Each product derives from it, gives it a subset type, appends its own fields to
/// the record, and ends its constructor with `Load`.
///
/// The operations count the four user fields from 1; the arrays count them from 0.
class CSampleInformationBase : public CCoordSubset {
 public:
  static constexpr int kFieldCount = 4;
  static constexpr int kSuffixCount = 26 * 26;
  using SuffixTexts = std::array<CStr, kSuffixCount>;

  explicit CSampleInformationBase(CCoordSubset* parent) : CCoordSubset(parent) {}
  CSampleInformationBase(CFileManager* manager, const CFileSpec& path, EAccessMode mode = EAccessMode::Use)
      : CCoordSubset(manager, path, mode) {}

  /// Both are empty for a field that does not exist.
  CStr GetPrompt(int field) const;
  CStr GetFieldValue(int field) const;
  /// Sets fields 1 to 3 only.
  void SetFieldValue(int field, const CStr& text);
  /// Field 1 never is; one that does not exist always is.
  bool IsFieldOmitted(int field) const;
  /// Replaces every "$" in one of the fields 1 to 3.
  void ReplaceDollarToken(int field, const CStr& text);

  /// Field 1, which identifies the sample.
  CStr GetLabel() const override { return GetFieldValue(1); }
  void SetLabel(const CStr& label) override { SetFieldValue(1, label); }

  std::uint16_t GetNameSequence() const override { return GetSuffixIndex(); }
  /// The last two letters of the file's 8-character base name as a number: "aa" is 1 and "zz" 676. 0 for other names.
  std::uint16_t GetSuffixIndex() const;
  /// Index 0 counts as 1; one above 676 is ignored.
  void SetSuffixText(const CStr& text, std::uint16_t index);
  void CopySuffixTextsTo(SuffixTexts& texts) const { texts = SuffixText; }
  void CopySuffixTextsFrom(const SuffixTexts& texts) { SuffixText = texts; }
  void SetExtraText1(const CStr& text) { ExtraText[0] = text; }

  /// The wording of `StatusWord`; `TextId::None` for an unknown value.
  virtual TextId GetStatusTextId() const;

  /// In audit mode the settings file decides the prompts, and which fields are omitted.
  void ReadSettings();

  /// Adds to the editor a combo of the method files for documents of that type and creator, showing `MethodFile`.
  CMethodCombo* CreateMethodCombo(CKQIEditor* editor, int controlId, SubsetType documentType, const CStr& creator);

  void SetDefaults() override;
  std::uint8_t GetVersion() const override { return 18; }
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;
  CReportDataItemBase* AddToReport(CReportTypeData* page, CReportModel& model, const CExportOpts& options,
                                   CReportDataItemBase* previous) override;

  CollectedDataType StatusWord = CollectedDataType::Collected;
  std::array<CStr, kFieldCount> FieldValue;
  std::array<CStr, kFieldCount> Prompt;
  bool Omit2 = false;
  bool Omit3 = false;
  bool Omit4 = true;
  CStr Comment;
  /// The description of the method that the sample was made from.
  CStr MethodFile;
  CSampleMass Mass;

  // Kept for the products that use them.
  std::uint16_t AuxWord = 0;
  CStr CodeText;
  SuffixTexts SuffixText;
  std::array<CStr, 4> ExtraText;
  CDateTimeValue DateTime;

 private:
  void ReadFixedWidthLayout(ByteReader& in);
  void ReadFixedWidthFields(ByteReader& in);
  void ReadFieldSettings(int field);
};
