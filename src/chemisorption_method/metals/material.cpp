#include "chemisorption_method/metals/material.h"

#include "foundation/storage/subset_types.h"

namespace {

constexpr wchar_t kDatabaseName[] = L"DURERAR.MDB";

CMaterial* openDatabase = nullptr;

}  // namespace

MetalSubset::MetalSubset(CCoordSubset* database) : CCoordSubset(database) { Load(); }

SubsetType MetalSubset::GetTypeId() const { return subset_type::Metals; }

CMaterial::CMaterial(CFileManager* manager, const CFileSpec& path, EAccessMode mode)
    : CCoordSubset(manager, path, mode) {
  AddParts({&metals_});
  Register();  // The own entry holds nothing, and the metals have read theirs.
  if (!IsLoaded()) SetDefaults();
}

CMaterial::~CMaterial() {
  if (openDatabase == this) openDatabase = nullptr;
}

std::unique_ptr<CMaterial> CMaterial::OpenMaterialDatabase(CFileManager* manager) {
  const CFileSpec path = CFileSpec::InHome(kDatabaseName);
  auto database = std::make_unique<CMaterial>(manager, path, EAccessMode::Edit);
  openDatabase = database.get();
  // Without its file the library still serves, with the built-in metals.
  if (!path.Exists()) static_cast<void>(database->Save());
  return database;
}

CMaterial* CMaterial::GetMaterialDatabase() { return openDatabase; }

CContainer* CMaterial::OpenMetalsWindow() { return ReportOpenStatus() ? metals_.OpenContainerWindow() : nullptr; }

SubsetType CMaterial::GetTypeId() const { return subset_type::Material; }

const Metal* FindLibraryMetal(const CStr& name) {
  if (!openDatabase) return nullptr;
  const MetalTable& library = openDatabase->GetMetals().GetTable();
  const auto found = std::ranges::find(library, name, &Metal::name);
  return found == library.end() ? nullptr : &*found;
}
