#pragma once

#include "foundation/storage/subset_file.h"
#include "samples/collected_data_base.h"
#include "samples/degas/degas_cond.h"
#include "samples/sample_base.h"
#include "samples/sample_information_base.h"
#include "samples/sample_log.h"
#include "support/data_folders.h"
#include "support/environment.h"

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
