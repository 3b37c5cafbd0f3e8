#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "foundation/file_spec.h"
#include "foundation/storage/file_kqi.h"
#include "foundation/storage/product_features.h"

class CContainer;
class CSubsetFile;
enum class EFileType : std::int32_t;

/// The base of every stored object: a record bound to one entry of a subset file. A document is a root, which opens
/// the file; its parts are children, stored as further entries of that file.
///
///     class CMaterial final : public CCoordSubset {
///      public:
///       CMaterial(CFileManager* manager, const CFileSpec& path, EAccessMode mode)
///           : CCoordSubset(manager, path, mode) {
///         AddParts({&metals_});  // Read and written after the own entry.
///         Load();
///       }
///       SubsetType GetTypeId() const override { return subset_type::Material; }
///       // SetDefaults, ReadData and WriteData as in any record.
///
///      private:
///       MetalSubset metals_{this};  // Its constructor ends with Load() too.
///     };
class CCoordSubset : public CFileKQI {
 public:
  /// A root. Opens the file, or prepares a missing one in memory; stays unbound when that fails.
  CCoordSubset(CFileManager* manager, const CFileSpec& path, EAccessMode mode, bool checkCache = true);
  /// A child, which uses the file and access mode of its root. With a null parent it is unbound.
  explicit CCoordSubset(CCoordSubset* parent);
  /// Bound to no file.
  explicit CCoordSubset(CFileManager* manager = nullptr);
  /// A copy sees the same file and features, but has no registrations and no children, and is nobody's part.
  CCoordSubset(const CCoordSubset& other);
  /// Takes the record's version and the label. The binding to a file, a parent and children stays.
  CCoordSubset& operator=(const CCoordSubset& other);
  ~CCoordSubset() override;

  /// Registers the subset and reads its own entry, or sets its defaults when it cannot. The last step of a concrete
  /// class's constructor. Reads nothing and sets no defaults when there is no file. True when the entry was read.
  bool Load();
  /// `Load` without the reading.
  void Register();
  /// Whether the subset is bound to a file. Every read, write and answer needs that.
  bool IsLoaded() const { return loaded_; }
  bool IsValid() const { return loaded_; }
  /// True when loaded. Otherwise tells the operator why the file did not open, unless that is damage that the file
  /// layer has shown as it found it.
  virtual bool ReportOpenStatus();

  // Reading and saving.

  /// Reads the document from another file and stays bound to its own. An empty path reads its own file again.
  virtual bool ReadFrom(const CFileSpec& path, EAccessMode mode = EAccessMode::Read);
  /// Saves the document and waits for the disk. An empty path means its own file, which needs mode `Edit` or `Update`.
  /// Another path is replaced as a whole or not at all; on success a root, other than a default document, is bound to
  /// it from then on.
  [[nodiscard]] virtual bool SaveTo(const CFileSpec& path);
  [[nodiscard]] bool Save() { return SaveTo(CFileSpec()); }
  /// Saves a copy to another file, which is replaced as a whole or not at all, and stays bound to its own file.
  [[nodiscard]] bool SaveCopyTo(const CFileSpec& path);
  /// Binds a root to another file without reading or writing. On failure the old binding stays.
  virtual bool Rebind(const CFileSpec& path, EAccessMode mode);
  /// In mode `Edit`, waits until all that was written has reached the disk. False in any other mode.
  [[nodiscard]] virtual bool FlushFile();
  /// Reads the own entry, preferring an open editor's unsaved data, then the parts given to `AddParts`. Stops at the
  /// first that fails, which is left with its defaults.
  virtual bool ReadFromFile(CSubsetFile* file);
  /// Writes the own entry, then the parts given to `AddParts`. Stops at the first that fails.
  [[nodiscard]] virtual bool WriteToFile(CSubsetFile* file);

  // Editors.

  /// Opens the full editor's views in the window; false when there are none.
  virtual bool Edit(CContainer* window);
  virtual bool SimpleEdit(CContainer* window) { return Edit(window); }
  /// Opens the document window. Null when the subset is not editable or no window can be made.
  virtual CContainer* OpenContainerWindow();
  virtual int GetCustomEditorCount() const { return 0; }
  virtual CStr GetCustomEditorName(int index) const;
  virtual bool OpenCustomEditor(CContainer* window, int index);
  /// The window that shows this subset has heard of a new sample status.
  virtual void OnStatusChanged(CContainer* window, int status);
  bool IsEditable() const override;
  /// Whether a document window shows this subset. The window keeps it up to date.
  bool IsShownInWindow() const { return shown_; }
  void SetShownInWindow(bool shown) { shown_ = shown; }

  /// The name by which the operator knows the document.
  virtual CStr GetLabel() const { return label_; }
  virtual void SetLabel(const CStr& label) { label_ = label; }
  /// The running number that a sample's file name encodes.
  virtual std::uint16_t GetNameSequence() const { return 0; }

  // Other kinds of file that a document can be stored as.

  /// Whether the path has the extension of a type given to `AddFileTypeKey`.
  bool AcceptsFileType(const CFileSpec& path) const;
  /// Writes the document as a file that `AcceptsFileType`.
  [[nodiscard]] virtual bool WriteExtraFileKind(const CFileSpec& path);
  /// Call it from `AfterLoad`, because loading empties the list.
  void AddFileTypeKey(EFileType type, const CFileSpec& path = {});
  const std::vector<CSubsetKey>& GetFileTypeKeys() const { return fileTypeKeys_; }

  // The other holders of the file.

  /// Refuses a second editor, and hands an editor's unsaved data to readers. Overrides defer to it.
  EAnswer MatchRequest(const CSubsetKey& key, CBaseRequest& request) override;
  /// Asks the other objects that hold this same subset. `NotConcerned` when there are none, or it is not loaded.
  EAnswer AskOtherHolders(CBaseRequest& request);
  void NotifyOtherHolders(CBaseRequest& notice);
  /// (own type, path): the key under which `Load` registered this subset. Empty before that.
  const CSubsetKey& GetOwnKey() const { return ownKey_; }
  /// (0, path): the key of the whole file. Empty without a file.
  const CSubsetKey& GetSubsetKey() const;

  // Family and file.

  CCoordSubset* GetParent() const { return parent_; }
  bool IsRoot() const { return parent_ == nullptr; }
  CCoordSubset* GetRoot();
  const CCoordSubset* GetRoot() const;
  /// The first descendant of that type, depth first; null when there is none.
  CCoordSubset* FindChild(SubsetType type) const;
  /// Whether the document can be stored as that type: its own, or for a sample also its method's.
  bool IsOfType(SubsetType type) const;
  /// Whether this subset's file is the one from which new documents of its type take their values.
  bool IsDefaultSubset() const;
  /// The root's file; null when unbound.
  CSubsetFile* GetSubsetFile() const { return GetRoot()->file_; }
  const CFileSpec& GetFileSpec() const;
  EAccessMode GetAccessMode() const;
  /// The file's last error (file_error.h), also after a failed `ReadFrom` or `SaveTo` of another path.
  int GetFileError() const;

  /// The features of the product that created the file; all off when it has none.
  const CProductFeatureSet& GetChildMap() const;
  bool HasFeature(EFeature feature) const { return GetChildMap().IsFeatureEnabled(feature); }
  /// Takes the features of that product, if it is known.
  void SetFeatureMap(const CStr& product);

 protected:
  /// The last step of `Load` and `Register`.
  virtual void AfterLoad() {}
  /// Has `ReadFromFile` and `WriteToFile` carry these children along, in this order.
  void AddParts(std::initializer_list<CCoordSubset*> parts);
  /// For overrides whose parts depend on something. Both stop at the first part that fails or is null.
  static bool ReadParts(CSubsetFile* file, std::initializer_list<CCoordSubset*> parts);
  [[nodiscard]] static bool WriteParts(CSubsetFile* file, std::initializer_list<CCoordSubset*> parts);
  /// For a constructor that finds the subset unusable after all.
  void SetLoaded(bool loaded) { loaded_ = loaded; }
  /// Names a file that is deleted with this object.
  void SetScratchFile(const CFileSpec& path) { scratchPath_ = path; }
  /// Chooses a root's features by the creator that its file names.
  void SelectFeatureMap();

 private:
  bool Attach(bool read);
  bool ReadOwnEntry(CSubsetFile* file);
  bool IsOwnPath(const CFileSpec& path) const;
  bool SaveToOtherFile(const CFileSpec& path, bool copy = false);
  CSubsetFile* OpenOtherFile(const CFileSpec& path, EAccessMode mode, bool checkCache, EOpenType type);
  void CloseOtherFile(CSubsetFile* file, bool succeeded);
  void BindTo(CSubsetFile* file, const CFileSpec& path);
  void RenewOwnKeys();
  void FillCreatorFromCache();

  bool loaded_ = false;
  bool shown_ = false;
  CCoordSubset* parent_ = nullptr;
  CSubsetFile* file_ = nullptr;          // Only in a root.
  CSubsetFile* borrowedFile_ = nullptr;  // A copy keeps its file open without a registration.
  CSubsetKey ownKey_;
  CStr label_;
  CFileSpec path_;
  CFileSpec scratchPath_;
  std::vector<CCoordSubset*> children_;
  std::vector<CCoordSubset*> copiesOfChildren_;
  std::vector<CCoordSubset*> parts_;
  std::vector<CSubsetKey> fileTypeKeys_;
  ProductFeatures features_;
};
