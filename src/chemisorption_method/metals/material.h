#pragma once

#include <memory>

#include "chemisorption_method/metals/metal_table.h"
#include "foundation/storage/coord_subset.h"

/// The metal library, as a part of the material database.
class MetalSubset final : public CCoordSubset {
 public:
  explicit MetalSubset(CCoordSubset* database);

  MetalTable& GetTable() { return table_; }
  const MetalTable& GetTable() const { return table_; }

  SubsetType GetTypeId() const override;
  bool Edit(CContainer* window) override;
  /// Brings the library's window to the front, or opens one. Null when it cannot be made.
  CContainer* OpenContainerWindow() override;

  void SetDefaults() override { table_.SetDefaults(); }
  bool ReadData(ByteReader& in) override { return in.Read(table_); }
  bool WriteData(ByteWriter& out) const override { return out.Write(table_); }

 private:
  MetalTable table_;
};

/// The program's database of materials, which holds the metal library.
class CMaterial final : public CCoordSubset {
 public:
  CMaterial(CFileManager* manager, const CFileSpec& path, EAccessMode mode);
  ~CMaterial() override;

  /// Opens the database in the home folder, making it if need be. It is the program's for as long as the result lives.
  [[nodiscard]] static std::unique_ptr<CMaterial> OpenMaterialDatabase(CFileManager* manager);
  /// Null while none is open.
  static CMaterial* GetMaterialDatabase();

  MetalSubset& GetMetals() { return metals_; }
  /// Null, after telling the operator why, when the database's file is not open.
  CContainer* OpenMetalsWindow();

  SubsetType GetTypeId() const override;
  void SetDefaults() override { metals_.SetDefaults(); }
  bool ReadData(ByteReader&) override { return true; }
  bool WriteData(ByteWriter&) const override { return true; }

 private:
  MetalSubset metals_{this};
};

/// The library's metal of that name; null when it has none, or is not open.
const Metal* FindLibraryMetal(const CStr& name);
