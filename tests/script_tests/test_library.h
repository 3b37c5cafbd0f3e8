#pragma once

#include <array>

#include "link/script/script_base.h"
#include "script_tests/anl_record_data.h"
#include "script_tests/record_block_list.h"
#include "script_tests/step_library.h"
#include "script_tests/stop_steps.h"
#include "texts/script_tests.h"

namespace test {

/// Type ids of the library that `ScriptLibrary` registers.
enum TestStepType : std::uint16_t {
  PromptStep = 0,
  RecordStart = 1,
  RecordStop = 2,
  StoreStep = 3,
  RepeatStop = 4,
  RepeatStart = 5
};

/// A step with a number of wait prompts, named "P0", "P1"..., and a duration. It marks its first prompt number in the
/// commands.
class TestPromptStep final : public CScrAnlStep {
 public:
  explicit TestPromptStep(std::uint16_t prompts = 0, double seconds = 0, double minutes = 0)
      : prompts_(prompts), seconds_(seconds), minutes_(minutes) {}

  void SetDefaults() override { prompts_ = 0; }
  bool ReadData(ByteReader& in) override { return in.Read(prompts_); }
  bool WriteData(ByteWriter& out) const override { return out.Write(prompts_); }

  std::uint16_t GetTypeId() const override { return PromptStep; }
  std::unique_ptr<CScrAnlStep> Clone() const override { return std::make_unique<TestPromptStep>(*this); }
  void AppendCommands(CScrScriptBase& script, std::uint16_t firstPrompt, CScrRecordBlockList&) const override {
    script.AddControl7FF1(firstPrompt);
  }
  CStr GetKindName() const override { return L"Prompt"; }
  std::uint16_t GetWaitPromptCount() const override { return prompts_; }
  CStr GetWaitPromptText(std::uint16_t index) const override { return L"P" + CStr::FromInt(index); }
  CStr GetDataPromptText(std::uint16_t number) const override { return L"D" + CStr::FromInt(number); }
  bool GetDurationSeconds(double* seconds) const override {
    if (seconds) *seconds = seconds_;
    return seconds_ >= 0;
  }
  bool GetDurationMinutes(double* minutes) const override {
    if (minutes) *minutes = minutes_;
    return minutes_ > 0;
  }

 private:
  std::uint16_t prompts_;
  double seconds_;
  double minutes_;
};

/// Runs the steps up to its repeat stop a number of times.
class TestRepeatStart final : public CScrAnlStep {
 public:
  explicit TestRepeatStart(std::uint16_t times = 1) : times_(times) {}

  void SetDefaults() override { times_ = 1; }
  bool ReadData(ByteReader& in) override { return in.Read(times_); }
  bool WriteData(ByteWriter& out) const override { return out.Write(times_); }

  std::uint16_t GetTypeId() const override { return RepeatStart; }
  std::unique_ptr<CScrAnlStep> Clone() const override { return std::make_unique<TestRepeatStart>(*this); }
  void AppendCommands(CScrScriptBase& script, std::uint16_t, CScrRecordBlockList&) const override {
    script.AddRepeatStart(times_);
  }
  CStr GetKindName() const override { return L"Repeat"; }
  bool IsRepeatStart() const override { return true; }
  std::uint32_t GetMostRepeats() const override { return times_; }

 private:
  std::uint16_t times_;
};

/// Item codes of the recording steps: the store step does not offer item 3.
inline constexpr std::array<std::int16_t, 8> kRecordCodes{0, 1, 2, 3, 4, 5, 6, 7};
inline constexpr std::array<std::int16_t, 8> kStoreCodes{0, 1, 2, -1, 4, 5, 6, 7};

/// Records the items of its selection into a block, every 1.9999 s until its stop.
class TestRecordStep : public CScrAnlStep {
 public:
  TestRecordStep(std::uint16_t type, std::span<const std::int16_t> codes, const CStr& name)
      : type_(type), data_(1, codes, name) {}

  void SetDefaults() override { data_.SetDefaults(); }
  bool ReadData(ByteReader& in) override { return data_.Read(in); }
  bool WriteData(ByteWriter& out) const override { return data_.Write(out); }

  std::uint16_t GetTypeId() const override { return type_; }
  std::unique_ptr<CScrAnlStep> Clone() const override { return std::make_unique<TestRecordStep>(*this); }
  void AppendCommands(CScrScriptBase& script, std::uint16_t, CScrRecordBlockList& blocks) const override {
    if (type_ == RecordStart) return data_.AppendRecordStart(script, blocks, 1.9999);
    data_.AppendRecordStore(script, blocks);
  }
  CStr GetKindName() const override { return L"Record"; }
  void RegisterBlocks(CScrRecordBlockList& blocks) override { data_.RegisterBlock(blocks); }
  void ReleaseBlocks(CScrRecordBlockList& blocks) override { data_.ReleaseBlock(blocks); }
  bool CheckBlocks(const CScrRecordBlockList& blocks) const override { return data_.CheckBlock(blocks); }
  CStr GetBlockName() const override { return data_.GetName(); }
  bool IsRecordStart() const override { return type_ == RecordStart; }
  std::unique_ptr<CScrAnlStep> CreateMatchingStop() const override {
    return type_ == RecordStart ? NewScrAnlRecordStop(RecordStop) : nullptr;
  }

  CScrAnlRecordData& Data() { return data_; }

 private:
  std::uint16_t type_;
  CScrAnlRecordData data_;
};

inline std::unique_ptr<TestRecordStep> MakeRecordStep(const CStr& name, std::initializer_list<int> items,
                                                      std::uint16_t type = RecordStart) {
  auto step = std::make_unique<TestRecordStep>(type, type == RecordStart ? kRecordCodes : kStoreCodes, L"Block");
  std::array<bool, 8> flags{};
  for (const int item : items) flags[item] = true;
  step->Data().SetSelection(name, flags);
  return step;
}

/// Registers a small library of its own for the degas kind, as the degas unit does with its steps, and releases it at
/// the end of the test.
class ScriptLibrary {
 public:
  explicit ScriptLibrary(const CStr& name = L"Testlib", std::uint16_t version = 3) {
    std::vector<std::unique_ptr<CScrAnlStep>> steps;
    steps.push_back(std::make_unique<TestPromptStep>());
    steps.push_back(std::make_unique<TestRecordStep>(RecordStart, kRecordCodes, L"Continuous"));
    steps.push_back(NewScrAnlRecordStop(RecordStop));
    steps.push_back(std::make_unique<TestRecordStep>(StoreStep, kStoreCodes, L"Store"));
    steps.push_back(NewScrAnlRepeatStop(RepeatStop));
    Library().Register(name, version, std::move(steps));
    std::vector<SScrRecordItem> items(8, {4434, 4435, 9, 4, false});
    items[1] = {4435, 4434, 5, 2, true};
    Library().SetRecordItems(items);
  }
  ~ScriptLibrary() {
    ReleaseScriptStepTables();
    Library().SetRecordItems({});
  }

  static CScrStepLibrary& Library() { return GetScrStepLibrary(static_cast<int>(EScriptKind::Degas)); }
};

}  // namespace test
