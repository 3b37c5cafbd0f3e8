#pragma once

#include "foundation/storage/coord_subset.h"

class CKQBaseView;
class CKQField;
class CSampleInformationBase;

/// Names the new samples that are made from a document: a running number, the pattern that turns it into an
/// identification, and the pattern that turns that into a file name.
class NewSampleIDControl final : public CCoordSubset {
 public:
  explicit NewSampleIDControl(CCoordSubset* sample);
  /// Copies the stored settings; the binding to a file stays.
  NewSampleIDControl& operator=(const NewSampleIDControl& other);

  /// `IDTemplate` with the low digits of `Sequence` in place of its tildes.
  CStr MakeSampleID() const;
  /// How many numbers the template can tell apart.
  std::uint64_t GetSequenceLimit() const;
  /// At the limit the number starts again at 0, and the operator is told.
  void AdvanceSequence();
  /// Takes template and number from an example: "AB-0042" gives "AB-~~~~" and 42. False, and no change, when its digits
  /// do not fit the number.
  bool SetFromExample(const CStr& example);
  static bool IsExampleInRange(const CStr& example);
  void SetIDTemplate(const CStr& idTemplate) { IDTemplate = idTemplate; }
  void SetSequence(std::uint32_t sequence) { Sequence = sequence; }

  /// The pattern, or else `FileNameTemplate`, with the identification in place of each "$", or appended when it has
  /// none. The result is a base name and never leads to another folder.
  CStr ExpandFileNameTemplate(const CStr& pattern) const;
  CStr MakeFileName(bool advance, const CStr& pattern);
  CStr DefaultFileName() const { return ExpandFileNameTemplate({}); }
  /// Makes `Folder` the program's sample folder.
  void UseSampleFolder();

  // Editing. The view owns the fields.
  CKQField* CreateSeqField(CKQBaseView* view, int controlId);
  CKQField* CreateFileNameTemplateField(CKQBaseView* view, int controlId);
  /// Binds all controls of `SampleNamingGroup(true)` (ui/sample_forms.h) and returns the file name's field.
  CKQField* AttachToForm(CKQBaseView* view);
  /// Opens a window on these settings and the information's prompts; null when they cannot be edited.
  CContainer* OpenEditor(CSampleInformationBase* information);
  /// Serves the window of `OpenEditor` only.
  bool Edit(CContainer* window) override;

  SubsetType GetTypeId() const override;
  CContainer* OpenContainerWindow() override { return nullptr; }
  void SetDefaults() override;
  std::uint8_t GetVersion() const override { return 4; }
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  CStr CurrentID;  ///< What the sequence field shows; not stored.
  std::uint32_t Sequence = 0;
  CStr IDTemplate;
  CStr FileNameTemplate;
  bool SequenceFlag = false;  ///< A method counts its samples by itself.
  bool FolderFlag = false;    ///< New samples go into `Folder`.
  CStr Folder;
};
