#pragma once

#include "foundation/file_spec.h"
#include "foundation/records/dynamic_table.h"

/// The catalogue of the sample repository, a tree of two levels of folders: the name and the label of each folder, and
/// what the two levels are called. It lives in "rep_map.tvx" in the root folder; an object serves one task.
class CRepositoryMap final : public CDataContainer {
 public:
  static constexpr int kRefused = -1;

  class CFileMap : public CDataContainer {
   public:
    CFileMap() = default;
    CFileMap(CStr folderName, CStr label) : FolderName(std::move(folderName)), Label(std::move(label)) {}

    void SetDefaults() override;
    bool ReadData(ByteReader& in) override { return in.Read(FolderName, Label); }
    bool WriteData(ByteWriter& out) const override { return out.Write(FolderName, Label); }

    CStr FolderName;
    CStr Label;
  };

  class CTopLevel final : public CFileMap {
   public:
    using CFileMap::CFileMap;

    /// Returns the new entry's index. A name or label that is taken is reported, and gives `kRefused`.
    int AddFileMap(const CStr& folderName, const CStr& label);
    void RemoveFileMaps(const CStr& folderName);
    /// Empty past the end.
    CStr GetSubFolderName(int index) const;

    void SetDefaults() override;
    bool ReadData(ByteReader& in) override { return CFileMap::ReadData(in) && in.Read(FileMaps); }
    bool WriteData(ByteWriter& out) const override { return CFileMap::WriteData(out) && out.Write(FileMaps); }

    TDynamicTableDC<CFileMap> FileMaps;
  };

  /// Reads the map in the folder of `root`, drops the entries whose folders are gone, and saves it again. A map that
  /// cannot be read is reported, and is empty and invalid until `Generate`.
  explicit CRepositoryMap(const CFileSpec& root);

  /// The root that belongs to the repository directory kind's folder.
  static CFileSpec RootIn(const CStr& repositoryFolder);
  /// The folder, below the root, that serves when the current one is not in the map.
  static CStr GetDefaultSubPath() { return L"tvx_samp/example"; }

  bool IsValid() const { return valid_; }
  /// Ends in a separator.
  const CStr& GetRootFolder() const { return mapFile_.GetDirectory(); }

  /// Failures are reported. An invalid map is not saved; nor is an empty one, which becomes invalid.
  bool Save();
  /// Replaces the map by one of the folders on disk, each labelled with its name, and saves it.
  void Generate();

  const CStr& GetLevelName1() const { return levelName1_; }
  const CStr& GetLevelName2() const { return levelName2_; }
  void SetLevelName1(const CStr& name) { levelName1_ = name; }
  void SetLevelName2(const CStr& name) { levelName2_ = name; }
  const TDynamicTableDC<CTopLevel>& GetTopLevels() const { return topLevels_; }

  /// Both return the new entry's index. A name or label that is taken is reported, and gives `kRefused`.
  int AddTopLevel(const CStr& folderName, const CStr& label);
  int AddFileMap(int topLevel, const CStr& folderName, const CStr& label);

  /// The second-level folder; the first-level one when `fileMap` is past the end.
  CFileSpec GetFolderPath(int topLevel, int fileMap) const;
  /// Finds a second-level folder, however its path is spelled. The indices are 0 when it is not in the map.
  bool FindPathIndices(const CStr& folder, int& topLevel, int& fileMap) const;
  bool HasLabels(const CStr& label1, const CStr& label2) const;
  /// "Label 1/Label 2:" for a folder in the map, else empty.
  CStr GetLevelKey(const CStr& folder) const;

  /// The folder for a new second-level entry, which no entry and nothing on disk has yet. An empty `folderName1` asks
  /// for a new first-level folder as well. Both names are filled in; nothing is created.
  CFileSpec NewRepositoryFolder(CStr& folderName1, CStr& folderName2) const;

  void SetDefaults() override;
  std::uint8_t GetVersion() const override { return 2; }
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

 private:
  void Prune();

  bool valid_ = false;
  CFileSpec mapFile_;
  CStr levelName1_;
  CStr levelName2_;
  TDynamicTableDC<CTopLevel> topLevels_;
};
