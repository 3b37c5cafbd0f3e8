#pragma once

#include <memory>
#include <span>

#include "foundation/records/data_container.h"

class CScrRecordBlockList;
class CScrSample;
class CScrScriptBase;
class CScrWaitPromptData;
class QWidget;

/// One step of a script test. The unit runs the whole script by itself: at compile time each step writes its own
/// commands into the command script, and during the run the program only answers questions about a step by its number
/// or about a wait prompt by its number. A step is a record (version byte and body) that knows its commands, its texts,
/// its editor, whether it opens or closes a block, and the record blocks that it uses.
///
/// Texts that a step returns are copies. Every kind that opens a block (record, repeat, do-if) is followed in its
/// script by the stop of the matching kind, which `CreateMatchingStop` makes.
class CScrAnlStep : public CDataContainer {
 public:
  using Steps = std::span<const std::unique_ptr<CScrAnlStep>>;

  /// The position of the step's prototype in its library, which a stored script records.
  virtual std::uint16_t GetTypeId() const = 0;
  /// A new step of the same kind with the same data.
  virtual std::unique_ptr<CScrAnlStep> Clone() const = 0;
  /// Writes the step's commands. `firstPrompt` is the script-wide number of the step's first wait prompt; a step that
  /// records writes the index of its block in `blocks`, not its name.
  virtual void AppendCommands(CScrScriptBase& script, std::uint16_t firstPrompt, CScrRecordBlockList& blocks) const = 0;

  /// Whether the step may be inserted at `position` among `steps`.
  virtual bool CanInsertAt(Steps steps, std::uint16_t position) const;
  /// Whether the step has an editor at all.
  virtual bool HasEditor() const { return false; }
  /// Opens the step's editor, read-only unless `editable`; true when the user pressed OK.
  virtual bool Edit(QWidget* parent, bool editable, CScrRecordBlockList* blocks, bool isNew);
  /// The same for a step at `index` among `steps`, for editors that look at the other steps.
  virtual bool EditInScript(QWidget* parent, bool editable, CScrRecordBlockList* blocks, bool isNew, Steps steps,
                            std::uint16_t index);

  // The record blocks of the script that the step uses.

  /// Called once the step stands in a script, after it was read, copied or inserted.
  virtual void RegisterBlocks(CScrRecordBlockList& /*blocks*/) {}
  /// Called before the step leaves its script.
  virtual void ReleaseBlocks(CScrRecordBlockList& /*blocks*/) {}
  /// Whether the step's blocks agree with those of the same name that the script already has.
  virtual bool CheckBlocks(const CScrRecordBlockList& /*blocks*/) const { return true; }
  virtual CStr GetBlockName() const { return {}; }

  // Texts.

  /// The name of the kind, which the step selection offers.
  virtual CStr GetKindName() const = 0;
  /// The step's line in the step list.
  virtual CStr GetListingText() const { return GetKindName(); }
  /// The step's line while the script runs, after its number.
  virtual CStr GetShortText() const { return GetListingText(); }
  /// The longer text under the step list.
  virtual CStr GetDescription() const { return GetListingText(); }
  /// The step's line in the document's report.
  virtual CStr GetReportText() const { return GetListingText(); }

  // Blocks. Exactly one of these is true in a step that opens or closes a block.

  virtual bool IsRecordStart() const { return false; }
  virtual bool IsRecordStop() const { return false; }
  virtual bool IsRepeatStart() const { return false; }
  virtual bool IsRepeatStop() const { return false; }
  /// How many times a repeat start runs its block at the most; 1 for any other step.
  virtual std::uint32_t GetMostRepeats() const { return 1; }
  virtual bool IsDoIfStart() const { return false; }
  virtual bool IsDoIfStop() const { return false; }
  bool IsBlockStart() const { return IsRecordStart() || IsRepeatStart() || IsDoIfStart(); }
  bool IsBlockStop() const { return IsRecordStop() || IsRepeatStop() || IsDoIfStop(); }
  /// The stop that ends the block of a start step; null for any other step.
  virtual std::unique_ptr<CScrAnlStep> CreateMatchingStop() const { return nullptr; }

  // What the run asks.

  /// How many wait prompts the step's commands hold.
  virtual std::uint16_t GetWaitPromptCount() const { return 0; }
  /// The text of the step's own prompt `index`, counted from 0.
  virtual CStr GetWaitPromptText(std::uint16_t /*index*/) const { return {}; }
  /// What the operator is asked for in the step's data prompt `number`.
  virtual CStr GetDataPromptText(std::uint16_t /*number*/) const { return {}; }
  /// A prompt of the step's own for that data prompt; null for the plain one of `GetDataPromptText`.
  virtual std::shared_ptr<CScrWaitPromptData> CreateDataPrompt(std::uint16_t /*number*/, const CStr& /*caption*/,
                                                               const std::shared_ptr<CScrSample>& /*document*/) const {
    return nullptr;
  }
  /// Whether the step lasts a known time; the time goes to `seconds` (or `minutes`) when that is not null.
  virtual bool GetDurationSeconds(double* /*seconds*/) const { return false; }
  virtual bool GetDurationMinutes(double* /*minutes*/) const { return false; }
};
