#pragma once

#include <cstddef>

#include "foundation/str.h"
#include "platform/texts.h"

enum class EAnalysisOperation { Cancel = 0, Suspend = 1, Resume = 2, Skip = 3 };
inline constexpr std::size_t kAnalysisOperations = 4;

/// How the question of an operation reads, for a run that is no analysis: the question and the notice that the run has
/// ended meanwhile (each with the unit's name), and the captions of the buttons that confirm and that keep the run as
/// it is. `TextId::None` leaves the header's own wording. A `subject` that is not empty names what runs, after the
/// unit's name, in the question.
struct SOperationWording {
  TextId question = TextId::None;
  TextId ended = TextId::None;
  TextId confirm = TextId::None;
  TextId keep = TextId::None;
  CStr subject;
  /// The line that the sample's log and the unit's take of a confirmed operation, of the sample's file and its port
  /// number; an analysis's own when none.
  TextId logLine = TextId::None;
};

/// What the operator can ask of something that runs on an analyzer's ports. The four operations act on the ports that
/// are marked in the run's sample table.
class CAnalysisStateInterface {
 public:
  virtual ~CAnalysisStateInterface() = default;

  virtual void Cancel() {}
  virtual void Suspend() {}
  virtual void Resume() {}
  virtual void Skip() {}

  /// Whether the operation makes sense for the port as it is now.
  virtual bool IsOperationAllowed(EAnalysisOperation, int /*port*/) const { return true; }
  /// Whether this kind of run knows the operation at all.
  virtual bool CanCancel() const { return true; }
  virtual bool CanSuspend() const { return true; }
  virtual SOperationWording GetWording(EAnalysisOperation) const { return {}; }
  /// The operator has declined the question of the operation: the run goes on as it was.
  virtual void OnOperationDeclined(EAnalysisOperation) {}
};
