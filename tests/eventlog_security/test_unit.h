#pragma once

#include "eventlog_security/log/inst_log.h"
#include "platform/file_system.h"
#include "support/environment.h"

class TestUnit final : public EventLogUnit {
 public:
  TestUnit() { MakeFolders(test::HomeFile(L"Hardware").GetPath()); }

  CStr GetUnitId() const override { return L"101"; }
  int GetUnitNumber() const override { return 1; }
  CStr GetSectionName() const override { return L"Unit 1"; }
  CStr GetAppName() const override { return L"O'Tarvex"; }
  CFileSpec GetSstFile() const override { return test::HomeFile(L"Hardware/101.sst"); }
  const CInstConfigBase* GetConfiguration() const override { return nullptr; }
};

inline std::vector<CStr> TextsOf(NInstLog::CIterator events) {
  std::vector<CStr> texts;
  for (; !events.AtEnd(); events.Next()) texts.push_back(events.Current().Text);
  return texts;
}

inline NInstLog::SQuery AllEvents(bool newestFirst = false) {
  return {.MessageNums = {0, 1, 2, 3, 4, 7}, .NewestFirst = newestFirst};
}
