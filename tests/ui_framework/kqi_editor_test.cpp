#include "ui_framework/views/kqi_editor.h"

#include <gtest/gtest.h>

#include "foundation/option_flags.h"
#include "foundation/storage/file_manager.h"
#include "support/driver.h"
#include "support/environment.h"
#include "ui_framework/forms.h"

namespace {

using namespace form;

enum Control { Mass = 100, Remarks };
constexpr unsigned kAnalysing = 0x1;
constexpr unsigned kComplete = 0x4;

const Template kLockedForm{90005, L"Sample", Row{Button{Mass, L"Mass"}, Button{Remarks, L"Remarks"}}};

/// The document that holds the file and knows its status.
struct Owner : CBaseKQI {
  using CBaseKQI::CBaseKQI;
  void NotifyChange(const CSubsetKey&, CBaseRequest&) override {}
  EAnswer MatchRequest(const CSubsetKey&, CBaseRequest& request) override {
    if (request.GetKind() != ERequestKind::GetStatus) return EAnswer::NotConcerned;
    static_cast<CodeRequest&>(request).SetCodes(kComplete);
    return EAnswer::Accepted;
  }
};

class FileEditor : public testing::Test {
 protected:
  Driver ui;
  CFileManager manager{L"5917"};
  const CFileSpec file = test::HomeFile(L"a.SMP");
  Owner owner{&manager};
  const CSubsetKey key = manager.RegisterSubsetUse(&owner, 0, file, EAccessMode::Edit);
  CKQIEditor editor{kLockedForm, nullptr, nullptr, &manager, file};
  CKQField* mass = editor.AddField<CKQButtonField>(Mass);
  CKQField* remarks = editor.AddField<CKQButtonField>(Remarks);
};

TEST_F(FileEditor, LocksFieldsByTheStatusOfTheDocument) {
  editor.RegisterLockControl(mass, kAnalysing | kComplete);
  editor.RegisterLockControl(remarks, kAnalysing);
  editor.InitView();
  remarks->Disable();
  editor.ApplyCurrentLockState();
  EXPECT_FALSE(mass->IsEnabled());
  EXPECT_FALSE(remarks->IsEnabled()) << "Asking for the status never enables";

  CodeRequest unused(0, ERequestKind::StatusChanged);
  manager.Notify(&owner, key, unused);
  EXPECT_TRUE(mass->IsEnabled());
  EXPECT_TRUE(remarks->IsEnabled());
}

TEST_F(FileEditor, AccessControlActsInAuditModeOnly) {
  constexpr unsigned kOperatorLocked = 0x2;
  editor.RegisterAccessControlEx(mass, true, true);
  SetOption(EOption::LogonAndAudit);
  editor.RegisterAccessControlEx(remarks, true, true);
  editor.InitView();
  EXPECT_EQ(editor.ApplyLockState(kOperatorLocked), 1);
  EXPECT_TRUE(mass->IsEnabled());
  EXPECT_FALSE(remarks->IsEnabled());
}

}  // namespace
