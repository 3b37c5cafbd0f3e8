#include "foundation/storage/file_kqi.h"

#include "foundation/storage/file_error.h"
#include "foundation/storage/file_manager.h"

CBaseKQI::~CBaseKQI() {
  if (manager_) manager_->UnregisterAll(this);
}

int CBaseKQI::GetManagerState() const { return manager_ ? manager_->GetState() : file_error::None; }

EAnswer CBaseKQI::ForwardRequestToOwner(const CSubsetKey& key, CBaseRequest& request) {
  return manager_ ? manager_->Query(this, key, request) : EAnswer::Refused;
}
