#pragma once

#include "degas/steps/dsg_step.h"

/// A remark in a degas script. It sends nothing; its text is the step's one message.
class CScrDSGCommentStep final : public TScrDSGStep<CScrDSGCommentStep, dsg_step::Comment> {
 public:
  CScrDSGCommentStep() { CScrDSGCommentStep::SetDefaults(); }

  void SetDefaults() override { text_ = L"REM "; }
  bool ReadData(ByteReader& in) override { return in.Read(text_); }
  bool WriteData(ByteWriter& out) const override { return out.Write(text_); }

  void AppendCommands(CScrScriptBase&, std::uint16_t, CScrRecordBlockList&) const override {}
  bool Edit(QWidget* parent, bool editable, CScrRecordBlockList* blocks, bool isNew) override;

  CStr GetKindName() const override;
  CStr GetListingText() const override;
  CStr GetDescription() const override { return GetListingText(); }
  std::uint16_t GetWaitPromptCount() const override { return 1; }
  CStr GetWaitPromptText(std::uint16_t index) const override { return index == 0 ? text_ : CStr(); }

  CStr& Text() { return text_; }

 private:
  CStr text_;
};
