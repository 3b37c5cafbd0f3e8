#pragma once

#include <memory>
#include <string>

#include "foundation/file_spec.h"
#include "foundation/records/double_array.h"
#include "gasads_reports/kernels/model.h"
#include "gasads_reports/kernels/model_id.h"
#include "gasads_reports/kernels/status_word.h"
#include "report_model/ptr_table.h"

/// One model file of the library: its identifier, read from the start of the file, and where the file is.
template <class ID>
class TModelDescription : public ID {
 public:
  TModelDescription() = default;
  TModelDescription(const ID& id, const CFileSpec& file) : ID(id), file_(file) {}
  /// Reads the identifier at the start of the file; `GetStatus` tells whether that worked.
  explicit TModelDescription(const CFileSpec& file);

  const CFileSpec& GetFileSpec() const { return file_; }
  SStatusWord GetStatus() const { return status_; }

 private:
  CFileSpec file_;
  SStatusWord status_;
};

/// The models of one folder, in the order of their file names. It reads only the identifiers; a model is loaded from
/// its file each time it is asked for.
template <class ID, class Model>
class TModelList : public TDynamicPtrTable<TModelDescription<ID>> {
 public:
  using Description = TModelDescription<ID>;

  /// The folder's path ends in "/".
  explicit TModelList(const std::wstring& folder) : TDynamicPtrTable<Description>(0, true), folder_(folder) {}

  const std::wstring& GetFolder() const { return folder_; }
  bool FolderExists() const;
  /// Of the first file that could not be read; a later sound scan keeps it.
  SStatusWord GetStatus() const { return status_; }
  /// Where the last scan stopped: it names the file that could not be read and why, and says that the files after it
  /// were not read. Empty when the scan read every file.
  const CStr& GetUnreadFileText() const { return unreadFile_; }
  const Description* GetDescription(int index) const { return this->GetSlot(index); }

  /// Forgets the models and reads the folder again.
  SStatusWord Reload();
  /// The first model with the identifier's key, or -1.
  int FindIndex(const ID& id) const;
  /// A sound model of that key in `model`, read afresh: invalid, or kind 2 code 2 when no file has that key.
  SStatusWord LoadModel(const ID& id, std::shared_ptr<Model>& model) const;
  /// Writes a new numbered ".DF2" file into the folder and reads the folder again.
  void SaveModel(const CDataContainer& id, double threshold, const CDoubleArray& pressures, const CDoubleArray& widths,
                 const CDoubleMatrix& kernel);

 protected:
  std::unique_ptr<Description> NewElement() const override { return std::make_unique<Description>(ID(), CFileSpec()); }
  /// Reads the folder: each model file by the order of the names; one that cannot be read is logged and left out.
  void Scan();

 private:
  std::wstring folder_;
  SStatusWord status_;
  CStr unreadFile_;
};

/// The kernel models of the folder "models" in the home folder.
class CDFTModelList final : public TModelList<CDFTModelID, CDFTModel> {
 public:
  /// The library of `folder`, which ends in "/", scanned.
  explicit CDFTModelList(const std::wstring& folder);
};

/// The library that `CDFTModelID::Init` made; null before.
std::shared_ptr<CDFTModelList> GetDFTModelList();
void SetDFTModelList(std::shared_ptr<CDFTModelList> library);
/// Whether there is a library with a model in it.
bool HasDFTModels();
/// Says that `folder` (by default the library's, or the home folder's "models/") holds no model, and where the
/// program keeps the shipped kernels: a shipped file that was removed is not delivered again.
CStr KernelLibraryMissingText(const std::wstring& folder = {});
/// Why the library holds no model: the file at which its scan stopped, or else a folder that is missing or empty.
CStr NoKernelModelsText();
/// The file at which the library's scan stopped, which may have held the model looked for; empty when it read all.
CStr UnreadKernelFileText();
/// The folder beside the program that holds the kernels it ships, whose files can be copied again into the library's.
CStr ShippedKernelFolder();
