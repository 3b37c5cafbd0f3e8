#pragma once

#include "foundation/storage/file_manager.h"
#include "foundation/storage/subset_file.h"
#include "samples/collected_data_base.h"
#include "samples/degas/degas_cond.h"
#include "samples/sample_base.h"
#include "samples/sample_information_base.h"
#include "samples/sample_log.h"
#include "support/environment.h"
#include "ui_framework/files/file_locations.h"

/// A file manager, with every kind of file in the home folder.
class TestFiles final : public CFileLocations {
 public:
  CFileManager& GetFileManager() override { return manager; }
  SFileListEntry& GetFileType(EFileCategory) override { return folder_; }
  SFileListEntry& GetSpecialFolder(ESpecialFolder) override { return folder_; }
  CFileSpec GetOpenSubsetPath(SubsetType) override { return {}; }
  SubsetType GetActiveDocumentType() override { return 0; }
  bool IsFileOpenMode2(const CFileSpec&) override { return false; }

  CFileManager manager{L"5917"};

 private:
  SFileListEntry folder_{L"Files", CFileSpec::InHome().GetPath(), L"*.*"};
};

class TestInformation final : public CSampleInformationBase {
 public:
  explicit TestInformation(CCoordSubset* sample = nullptr) : CSampleInformationBase(sample) { Load(); }
  SubsetType GetTypeId() const override { return 500; }
};

class TestData final : public CollectedDataBase {
 public:
  explicit TestData(CCoordSubset* sample = nullptr) : CollectedDataBase(sample) { Load(); }
  SubsetType GetTypeId() const override { return subset_type::ChemCollectedData; }

  int sharedWrites = 0;

 private:
  bool WriteShared(CSubsetFile* file) override {
    ++sharedWrites;
    return (GetAccessMode() == EAccessMode::Run || CommitToFile()) && CCoordSubset::WriteToFile(file);
  }
};

/// The smallest sample document.
class TestSample final : public CSampleBase {
 public:
  TestSample(CFileManager* manager, const CFileSpec& path, EAccessMode mode) : CSampleBase(manager, path, mode) {
    AddParts({&GetInfoRef(), &information, &degas, &data, CreateSampleLog()});
    Load();
  }

  SubsetType GetTypeId() const override { return subset_type::ChemSample; }
  CSampleInformationBase& GetSampleInformation() override { return information; }
  CollectedDataBase& GetCollectedData() override { return data; }
  std::uint32_t GetNewSequence(const CFileSpec&, const CFileSpec&) override { return 77; }
  bool ReadMethodFrom(const CFileSpec& path) override { return information.ReadFrom(path); }
  bool HasReports() const override { return GetTypeWord() == sample_status::Complete; }
  bool WriteDataParts(CSubsetFile* file) override { return WriteParts(file, {GetSampleLog(), &data}); }
  bool WriteToFile(CSubsetFile* file) override {
    return CCoordSubset::WriteToFile(file) && CSampleBase::WriteToFile(file);
  }

  TestInformation information{this};
  CDegasCond degas{this};
  TestData data{this};
};
