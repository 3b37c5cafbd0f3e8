#pragma once

#include "script_tests/anl_step.h"
#include "script_tests/show_if.h"

/// Where the editor of a do-if step finds its conditions: the form, its "always" check box, and for each condition
/// three radio buttons (must hold, must fail, ignored) from `firstRadioId` + 4 × its number.
struct SDoIfForm {
  int templateId = 0;
  int alwaysId = 0;
  int firstRadioId = 0;
};

/// The start of a block that the unit runs only when the conditions of its show-if data agree with the unit's. A kind
/// of unit that offers such blocks derives its own step from it, with the commands and the clone; the block ends with a
/// `CScrAnlDoIfStop`. Its editor is also the one that edits the show-if conditions of report items.
///
/// The record holds the show-if data's own record (version, flag and states).
class CScrAnlDoIfStart : public CScrAnlStep, public CScrShowIfBase {
 public:
  /// Condition i is named by the text `firstConditionName` + i.
  CScrAnlDoIfStart(std::uint16_t typeId, std::uint16_t stopTypeId, TextId firstConditionName, const SDoIfForm& form,
                   int kind, std::size_t conditionCount);

  void SetDefaults() override { GetShowIfData().SetDefaults(); }
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  std::uint16_t GetTypeId() const override { return typeId_; }
  bool IsDoIfStart() const override { return true; }
  bool HasEditor() const override { return true; }
  std::unique_ptr<CScrAnlStep> CreateMatchingStop() const override;
  /// Do-if blocks do not nest; the other blocks do not matter.
  bool CanInsertAt(Steps steps, std::uint16_t position) const override;
  bool Edit(QWidget* parent, bool editable, CScrRecordBlockList* blocks, bool isNew) override;

  CStr GetKindName() const override;
  /// "Do if Vacuum holds": the first condition that matters.
  CStr GetListingText() const override;
  /// "Do if - Vacuum:holds, Leak:fails": every condition that matters.
  CStr GetDescription() const override;
  CStr GetReportText() const override { return GetDescription(); }

  CStr GetConditionName(std::size_t condition) const;

 private:
  std::uint16_t typeId_;
  std::uint16_t stopTypeId_;
  TextId firstConditionName_;
  SDoIfForm form_;
};
