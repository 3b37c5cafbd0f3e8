#include "script_tests/anl_script.h"

#include "foundation/format.h"
#include "link/records/script_state.h"
#include "link/script/script_base.h"
#include "report_model/items/report_rect.h"
#include "report_model/report_std_table.h"
#include "script_tests/step_library.h"
#include "texts/script_tests.h"

namespace {

/// The library name of the first version's records.
constexpr std::size_t kNarrowNameBytes = 32;

ScriptSubEditorMaker& SubEditorMaker() {
  static ScriptSubEditorMaker maker;
  return maker;
}

}  // namespace

CScrAnlScript::~CScrAnlScript() { ClearSteps(); }

void CScrAnlScript::ClearSteps() {
  for (const auto& step : steps_) step->ReleaseBlocks(blocks_);
  steps_.clear();
}

std::unique_ptr<CScrAnlStep> CScrAnlScript::InsertStep(std::unique_ptr<CScrAnlStep> step, std::uint16_t index) {
  if (!step || index > steps_.size()) return step;
  steps_.insert(steps_.begin() + index, std::move(step));
  return nullptr;
}

void CScrAnlScript::RemoveStep(std::uint16_t index) {
  if (index >= steps_.size()) return;
  steps_[index]->ReleaseBlocks(blocks_);
  steps_.erase(steps_.begin() + index);
}

bool CScrAnlScript::ReadData(ByteReader& in) {
  CStr name;
  if (StoredVersion() >= 2) {
    in.Read(name);
  } else {
    name.ReadNarrow(in, kNarrowNameBytes);
  }
  const std::uint16_t version = in.U16();
  const std::uint16_t count = in.U16();
  const CScrStepLibrary& library = GetScrStepLibrary(kind_);
  if (!in.Good() || name.Compare(library.GetName()) != 0 || version != library.GetVersion()) return false;
  ClearSteps();
  return ReadSteps(in, count);
}

bool CScrAnlScript::ReadSteps(ByteReader& in, std::uint16_t count) {
  const CScrStepLibrary& library = GetScrStepLibrary(kind_);
  // Each step takes at least its type id and its version byte.
  if (in.CheckCount(count, 3) != count) return false;
  for (std::uint16_t i = 0; i < count; ++i) {
    const std::uint16_t typeId = in.U16();
    std::unique_ptr<CScrAnlStep> step = in.Good() ? library.CreateStep(typeId) : nullptr;
    if (!step || !step->Read(in)) {
      ClearSteps();
      return false;
    }
    step->RegisterBlocks(blocks_);
    steps_.push_back(std::move(step));
  }
  return in.Good();
}

bool CScrAnlScript::WriteData(ByteWriter& out) const {
  const CScrStepLibrary& library = GetScrStepLibrary(kind_);
  out.Write(library.GetName(), library.GetVersion(), GetStepCount());
  for (const auto& step : steps_) {
    if (!out.Write(step->GetTypeId()) || !step->Write(out)) break;
  }
  return out.Good();
}

void CScrAnlScript::BuildCommands(CScrScriptBase& script) {
  script.AddScriptStart();
  std::uint16_t firstPrompt = 0;
  for (std::uint16_t i = 0; i < steps_.size(); ++i) {
    script.AddStepNumber(i);
    steps_[i]->AppendCommands(script, firstPrompt, blocks_);
    firstPrompt = static_cast<std::uint16_t>(firstPrompt + steps_[i]->GetWaitPromptCount());
  }
  if (blocks_.GetCount() > kMaxScriptStreams) script.SetTooManyTables();
}

CStr CScrAnlScript::GetWaitPromptText(std::uint16_t number) const {
  unsigned first = 0;
  for (const auto& step : steps_) {
    const unsigned count = step->GetWaitPromptCount();
    if (number < first + count) return step->GetWaitPromptText(static_cast<std::uint16_t>(number - first));
    first += count;
  }
  return {};
}

CStr CScrAnlScript::GetDataPromptText(std::uint16_t step, std::uint16_t number) const {
  const CScrAnlStep* found = GetStep(step);
  return found ? found->GetDataPromptText(number) : CStr();
}

std::shared_ptr<CScrWaitPromptData> CScrAnlScript::CreateDataPrompt(std::uint16_t step, std::uint16_t number,
                                                                    const CStr& caption,
                                                                    const std::shared_ptr<CScrSample>& document) const {
  const CScrAnlStep* found = GetStep(step);
  return found ? found->CreateDataPrompt(number, caption, document) : nullptr;
}

CStr CScrAnlScript::GetStepLine(std::uint16_t step) const {
  const CScrAnlStep* found = GetStep(step);
  return MakeFormat(L"%d. %s") % (step + 1) % (found ? found->GetShortText() : CStr());
}

bool CScrAnlScript::HasDuration(std::uint16_t step) const {
  const CScrAnlStep* found = GetStep(step);
  if (!found) return false;
  double seconds = 0;
  double minutes = 0;
  const bool inSeconds = found->GetDurationSeconds(&seconds);
  const bool inMinutes = found->GetDurationMinutes(&minutes);
  return (inSeconds || inMinutes) && (seconds > 0 || minutes > 0);
}

bool CScrAnlScript::GetDurationSeconds(std::uint16_t step, double* seconds) const {
  if (seconds) *seconds = 0;
  const CScrAnlStep* found = GetStep(step);
  return found && found->GetDurationSeconds(seconds);
}

bool CScrAnlScript::GetDurationMinutes(std::uint16_t step, double* minutes) const {
  if (minutes) *minutes = 0;
  const CScrAnlStep* found = GetStep(step);
  return found && found->GetDurationMinutes(minutes);
}

CSubEditor* CScrAnlScript::CreateSubEditor(CKQBaseView* view, bool editable) {
  const ScriptSubEditorMaker& maker = SubEditorMaker();
  return maker ? maker(view, *this, editable) : nullptr;
}

CReportDataItemBase* CScrAnlScript::AddToReport(CReportTypeData* page, CReportModel& model,
                                                CReportDataItemBase* previous) const {
  CReportStdTable table(page, previous, CStr(), 2, kReportLeft, kReportRight, model);
  constexpr std::array kWidths{100, 600};
  const std::array<TextId, 2> headings{text::ScriptStepNumberHeading, text::ScriptStepActionHeading};
  for (int column = 0; column < 2; ++column) {
    STableColumnInfo* info = table.AddColumn(column, headings[column]);
    info->displayWidth = kWidths[column];
    info->SetAlignMode0();
  }
  for (std::size_t i = 0; i < steps_.size(); ++i) {
    table.AddString(0, MakeFormat(L"%d") % (i + 1));
    table.AddString(1, steps_[i]->GetReportText());
  }
  if (steps_.empty()) table.AddString(0, {}), table.AddString(1, {});
  return table.GetItem();
}

void SetScriptSubEditorMaker(ScriptSubEditorMaker maker) { SubEditorMaker() = std::move(maker); }
