#pragma once

#include "app/base_app.h"

class CMaterial;

/// The chemisorption product: the one place where its documents, reports and instruments are put together.
class C5917App : public CBaseApp {
 public:
  C5917App();
  ~C5917App() override;

  void ExitInstance() override;

 protected:
  void SetupProduct() override;
  std::unique_ptr<CMainFrameBase> CreateMainFrame() override;
  std::unique_ptr<CFileSubsystem> CreateFileSubsystem() override;
  bool RegisterReportCatalogues(CFileSubsystem& files) override;
  void InitFileTypes(CMainFrameBase& frame) override;
  std::unique_ptr<CCoordSubset> CreateDefaultSample(CFileManager* manager, const CFileSpec& path,
                                                    EAccessMode mode) override;
  void PostStartup() override;
  std::vector<CFileSpec> GetFoldersReadAtStart() const override;
  void CloseProductDocuments() override;

 private:
  class CTieUnits5917;

  std::unique_ptr<CTieUnits5917> tiedUnits_;
  std::unique_ptr<CMaterial> materials_;
};
