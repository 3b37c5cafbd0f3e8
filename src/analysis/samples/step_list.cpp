#include "analysis/samples/step_list.h"

#include "chemisorption_method/sample/ordane_sample.h"
#include "foundation/byte_stream.h"
#include "foundation/format.h"
#include "foundation/msg_box.h"
#include "foundation/storage/write_failure.h"
#include "instrument/config/inst_config_base.h"
#include "platform/file_system.h"
#include "samples/sample_status.h"
#include "texts/windows.h"

namespace {

constexpr std::uint8_t kFileVersion = 1;

}  // namespace

CFileSpec GetStepListFile(const CInstConfigBase& config) { return config.GetSstFile().WithExtension(L"SEQ"); }

bool WriteStepList(const AnalysisSteps& steps, const CFileSpec& file) {
  ByteWriter out;
  out.Write(kFileVersion, static_cast<std::uint16_t>(steps.size()));
  for (const auto& step : steps) out.Write(*step);
  if (out.Good() && WriteFileAtomically(file.GetPath(), out.Data())) return true;
  CMsgBox::Notice(LoadFormat(text::SaveFailed) % file.GetPath() % DescribeWriteFailure(LastFileError()));
  return false;
}

bool ReadStepList(AnalysisSteps& steps, const CFileSpec& file) {
  const std::optional<Bytes> bytes = steps.empty() ? ReadWholeFile(file.GetPath()) : std::nullopt;
  if (!bytes) return false;
  ByteReader in(*bytes);
  if (in.U8() != kFileVersion) return false;
  for (int remaining = in.U16(); remaining > 0; --remaining) {
    auto step = std::make_shared<CAnalysisStepData>();
    if (!in.Read(*step)) break;
    step->OpenAll(EAccessMode::Read);
    step->ReleaseAll();
    if (step->IsReady()) steps.push_back(std::move(step));
  }
  return true;
}

void ResetSampleStatus(const AnalysisSteps& steps, std::uint16_t status) {
  for (const auto& step : steps) {
    for (int port = 0; port < step->GetPortCount(); ++port) {
      step->OpenPort(port, EAccessMode::Edit);
      const auto sample = GetRowSample(*step, port);
      if (!sample) continue;
      const std::uint16_t due = sample->GetCollectedData().GetTotalPointCount() > 0 ? sample_status::Complete : status;
      if (sample->GetTypeWord() == due) continue;
      sample->SetTypeWord(due);
      static_cast<void>(step->SavePort(port));  // The operator has been told, and the other samples are still due.
    }
    step->ReleaseAll();
  }
}
