#include "instrument/config/unit_subset.h"

#include "ui_framework/files/file_locations.h"

namespace {

CFileManager* ProgramFileManager() {
  CFileLocations* locations = CFileLocations::Get();
  return locations ? &locations->GetFileManager() : nullptr;
}

}  // namespace

UnitSubset::UnitSubset(const CFileSpec& file, EAccessMode mode) : CCoordSubset(ProgramFileManager(), file, mode) {}

EAnswer UnitSubset::MatchRequest(const CSubsetKey& key, CBaseRequest& request) {
  return request.GetKind() == ERequestKind::Open ? EAnswer::Accepted : CCoordSubset::MatchRequest(key, request);
}

void UnitSubset::LoadOrCreate() {
  SetDefaults();
  Load();
  if (IsValid() && !Save()) SetLoaded(false);
}
