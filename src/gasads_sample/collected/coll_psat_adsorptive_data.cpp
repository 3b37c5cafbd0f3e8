#include "gasads_sample/collected/coll_psat_adsorptive_data.h"

#include "foundation/storage/file_type_data.h"
#include "foundation/storage/subset_file.h"

CCollPsatAdsorptiveData::CCollPsatAdsorptiveData(CCoordSubset* parent)
    : CGasAdsAdsorptiveData(parent, subset_type::SecondPsatAdsorptive) {}

SubsetType CCollPsatAdsorptiveData::GetTypeId() const {
  return adsorptiveFile_ ? subset_type::Adsorptive : CGasAdsAdsorptiveData::GetTypeId();
}

template <class Work>
bool CCollPsatAdsorptiveData::AsFileKind(const CSubsetFile* file, Work work) {
  const CFileSpec adsorptiveFiles(CFileTypeData::FindByNumber(EFileType::Adsorptive).pattern);
  adsorptiveFile_ = file && file->GetFileSpec().HasSameExtension(adsorptiveFiles);
  const bool done = work();
  adsorptiveFile_ = false;
  return done;
}

bool CCollPsatAdsorptiveData::ReadFromFile(CSubsetFile* file) {
  return AsFileKind(file, [&] { return CGasAdsAdsorptiveData::ReadFromFile(file); });
}

bool CCollPsatAdsorptiveData::WriteToFile(CSubsetFile* file) {
  return AsFileKind(file, [&] { return CGasAdsAdsorptiveData::WriteToFile(file); });
}
