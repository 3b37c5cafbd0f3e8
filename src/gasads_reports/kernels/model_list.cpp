#include "gasads_reports/kernels/model_list.h"

#include <algorithm>
#include <array>

#include "foundation/format.h"
#include "foundation/msg_box.h"
#include "gasads_reports/kernels/model_file.h"
#include "platform/file_system.h"
#include "platform/home_folder.h"
#include "platform/process_state.h"
#include "texts/kernel_reports.h"

namespace {

/// The identifier heads the file and takes a few hundred bytes; a long description takes more, so the window that it
/// is read from grows until the identifier fits or the whole file is in it.
constexpr std::uint64_t kFirstHeaderBytes = 16 * 1024;
constexpr int kMostNumberedFiles = 1000;

std::shared_ptr<CDFTModelList>& Library() {
  static std::shared_ptr<CDFTModelList> library;
  return library;
}

const bool kResets = RegisterStateReset([] { Library().reset(); });

/// 2 for ".DF3", 1 for ".DF2", 0 for any other name.
std::uint32_t FileKindOf(const std::wstring& name) {
  const CStr extension = CFileSpec(CStr(name)).GetExtension();
  if (extension.EqualsNoCase(L".DF3")) return CDFTModelID::eDualFile;
  if (extension.EqualsNoCase(L".DF2")) return CDFTModelID::eSingleFile;
  return CDFTModelID::eNoFile;
}

}  // namespace

template <class ID>
TModelDescription<ID>::TModelDescription(const CFileSpec& file) : file_(file) {
  const std::unique_ptr<File> opened = Files().Open(file.GetPath().Str(), EOpenMode::Read);
  if (!opened) {
    const int error = LastFileError();
    status_ = SStatusWord::Make(SStatusWord::eInvalid, error != 0 ? error : SStatusWord::kBadRecord);
    return;
  }
  const std::uint64_t size = opened->Size();
  for (std::uint64_t window = std::min(size, kFirstHeaderBytes);; window = std::min(size, 4 * window)) {
    Bytes header(window);
    ByteReader in(header);
    if (!opened->ReadAt(0, header)) break;
    if (ID::Read(in)) return;
    if (window == size) break;
  }
  status_ = SStatusWord::Make(SStatusWord::eInvalid, SStatusWord::kBadRecord);
}

template <class ID, class Model>
bool TModelList<ID, Model>::FolderExists() const {
  const std::optional<SFileStatus> status = GetFileStatus(folder_);
  return status && status->isFolder;
}

template <class ID, class Model>
void TModelList<ID, Model>::Scan() {
  unreadFile_.Empty();
  if (!FolderExists()) {
    CMsgBox::Error(KernelLibraryMissingText(folder_));
    return;
  }
  std::vector<SFileStatus> entries = ListFolder(folder_);
  std::ranges::sort(entries, {}, &SFileStatus::name);
  const auto kindOf = [](const SFileStatus& entry) {
    return entry.isFolder ? CDFTModelID::eNoFile : FileKindOf(entry.name);
  };
  for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
    const std::uint32_t kind = kindOf(*entry);
    if (kind == CDFTModelID::eNoFile) continue;
    auto description = std::make_unique<Description>(CFileSpec(CStr(folder_ + entry->name)));
    description->SetFileKind(kind);
    const SStatusWord read = description->GetStatus();
    // The scan ends at a file that is not a model: the library keeps what came before it. The log names the file,
    // and so do the library's dialog and the reports that find fewer models, with what the end leaves unread.
    if (!read.IsValid()) {
      status_ = SStatusWord::Make(SStatusWord::eLookupFailed, read.Code());
      CStr cause = GetErrorText(read.Code());
      if (!cause.IsEmpty() && !cause.Str().ends_with(L'.')) cause += L".";
      const auto unread = std::count_if(
          entry + 1, entries.end(), [&](const SFileStatus& later) { return kindOf(later) != CDFTModelID::eNoFile; });
      const TextId says = unread == 0   ? text::KernelLastFileUnreadable
                          : unread == 1 ? text::KernelNextFileUnread
                                        : text::KernelFolderUnreadable;
      unreadFile_ = LoadFormat(says) % CStr(folder_ + entry->name) % cause % ShippedKernelFolder();
      CMsgBox::LogOnly(unreadFile_);
      return;
    }
    this->InsertAtCount(std::move(description));
  }
}

template <class ID, class Model>
SStatusWord TModelList<ID, Model>::Reload() {
  this->SetCount(0);
  Scan();
  return status_;
}

template <class ID, class Model>
int TModelList<ID, Model>::FindIndex(const ID& id) const {
  for (int i = 0; i < this->GetCount(); ++i) {
    const Description* description = this->GetSlot(i);
    if (description && description->IsSameModel(id)) return i;
  }
  return -1;
}

template <class ID, class Model>
SStatusWord TModelList<ID, Model>::LoadModel(const ID& id, std::shared_ptr<Model>& model) const {
  const int index = FindIndex(id);
  if (index < 0) return SStatusWord::Make(SStatusWord::eLookupFailed, SStatusWord::eNotFound);
  auto loaded = std::make_shared<Model>(this->GetSlot(index)->GetFileSpec());
  const SStatusWord status = loaded->GetStatus();
  model = status.IsValid() ? std::move(loaded) : nullptr;
  return status;
}

template <class ID, class Model>
void TModelList<ID, Model>::SaveModel(const CDataContainer& id, double threshold, const CDoubleArray& pressures,
                                      const CDoubleArray& widths, const CDoubleMatrix& kernel) {
  if (!FolderExists()) {
    CMsgBox::Error(L"DEBUG -- 'models' subdirectory does not exist.");
    return;
  }
  std::wstring path;
  for (int number = 0; number < kMostNumberedFiles && path.empty(); ++number) {
    const std::wstring candidate = folder_ + L"model" + std::to_wstring(number) + L".DF2";
    if (!GetFileStatus(candidate)) path = candidate;
  }
  if (path.empty()) {
    CMsgBox::Error(L"DEBUG -- Number of module files exceeds 1000.");
    return;
  }
  if (!WriteFileAtomically(path, KernelFileBytes(id, threshold, pressures, widths, kernel))) {
    CMsgBox::SystemError(LastFileError(), CStr(path));
  }
  Reload();
}

template class TModelDescription<CDFTModelID>;
template class TModelList<CDFTModelID, CDFTModel>;

CDFTModelList::CDFTModelList(const std::wstring& folder) : TModelList(folder) { Scan(); }

std::shared_ptr<CDFTModelList> GetDFTModelList() { return Library(); }
void SetDFTModelList(std::shared_ptr<CDFTModelList> library) { Library() = std::move(library); }
bool HasDFTModels() { return Library() && Library()->GetCount() > 0; }

namespace {

CStr WithoutSlash(std::wstring path) {
  if (path.size() > 1 && path.ends_with(L'/')) path.pop_back();
  return CStr(path);
}

}  // namespace

CStr KernelLibraryMissingText(const std::wstring& folder) {
  std::wstring named = folder;
  if (named.empty()) named = Library() ? Library()->GetFolder() : HomeFolder() + L"models/";
  return LoadFormat(text::KernelLibraryMissing) % WithoutSlash(named) % ShippedKernelFolder();
}

CStr NoKernelModelsText() {
  if (CStr unread = UnreadKernelFileText(); !unread.IsEmpty()) return unread;
  return KernelLibraryMissingText();
}

CStr UnreadKernelFileText() { return Library() ? Library()->GetUnreadFileText() : CStr(); }

CStr ShippedKernelFolder() { return WithoutSlash(ShippedDataFolder() + L"home/models/"); }

std::shared_ptr<CDFTModel> CDFTModelID::FindModel() const {
  const std::shared_ptr<CDFTModelList> library = GetDFTModelList();
  std::shared_ptr<CDFTModel> model;
  if (library) library->LoadModel(*this, model);
  return model;
}
