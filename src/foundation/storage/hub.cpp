#include "foundation/storage/hub.h"

#include <algorithm>

#include "foundation/file_spec.h"
#include "foundation/storage/subset_types.h"

namespace {

auto IsUse(const CBaseKQI* user, const CSubsetKey& key) {
  return [user, &key](const SSubsetUse& use) { return use.user == user && use.key == key; };
}

}  // namespace

void Hub::Notify(const CBaseKQI* sender, const CSubsetKey& senderKey, CBaseRequest& notice) {
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): an addressee may cause its holder to be rebound.
  const CSubsetKey key = senderKey;
  if (!IsRegistered(sender, key)) return;
  for (CBaseKQI* addressee : GetAddressees(sender, key))
    if (IsRegistered(addressee, key)) addressee->NotifyChange(key, notice);
}

EAnswer Hub::Query(const CBaseKQI* sender, const CSubsetKey& key, CBaseRequest& request) {
  return IsRegistered(sender, key) ? Ask(sender, key, request) : EAnswer::Refused;
}

EAnswer Hub::Ask(const CBaseKQI* sender, const CSubsetKey& senderKey, CBaseRequest& request) {
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): an addressee may cause its holder to be rebound.
  const CSubsetKey key = senderKey;
  EAnswer combined = EAnswer::NotConcerned;
  for (CBaseKQI* addressee : GetAddressees(sender, key)) {
    if (!IsRegistered(addressee, key)) continue;
    const EAnswer answer = addressee->MatchRequest(key, request);
    if (answer == EAnswer::Refused) return answer;
    if (answer == EAnswer::Accepted) combined = answer;
  }
  return combined;
}

CSubsetKey Hub::RegisterSubsetUse(CBaseKQI* user, const CSubsetKey& key, EAccessMode mode) {
  if (mode == EAccessMode::None) return {};
  CBaseRequest request(ERequestKind::Open, mode);
  if (Ask(user, key, request) == EAnswer::Refused) return {};
  if (!SetAccessMode(user, key, mode)) uses_.push_back({user, key, mode});
  return key;
}

CSubsetKey Hub::RegisterSubsetUse(CBaseKQI* user, SubsetType type, const CFileSpec& path, EAccessMode mode) {
  return RegisterSubsetUse(user, CSubsetKey(type, path), mode);
}

void Hub::UnregisterSubsetUse(const CBaseKQI* user, const CSubsetKey& key) {
  if (const auto use = std::ranges::find_if(uses_, IsUse(user, key)); use != uses_.end()) uses_.erase(use);
}

void Hub::UnregisterAll(const CBaseKQI* user) {
  std::erase_if(uses_, [user](const SSubsetUse& use) { return use.user == user; });
}

bool Hub::IsRegistered(const CBaseKQI* user, const CSubsetKey& key) const {
  return std::ranges::any_of(uses_, IsUse(user, key));
}

bool Hub::IsFileRegistered(const CFileSpec& path) const {
  const CSubsetKey file(subset_type::File, path);
  return std::ranges::any_of(uses_, [&](const SSubsetUse& use) { return use.key.IsSameFile(file); });
}

EAccessMode Hub::GetAccessMode(const CBaseKQI* user, const CSubsetKey& key) const {
  const auto use = std::ranges::find_if(uses_, IsUse(user, key));
  return use == uses_.end() ? EAccessMode::None : use->mode;
}

bool Hub::SetAccessMode(const CBaseKQI* user, const CSubsetKey& key, EAccessMode mode) {
  const auto use = std::ranges::find_if(uses_, IsUse(user, key));
  if (use == uses_.end()) return false;
  use->mode = mode;
  return true;
}

CSubsetKey Hub::FindKeyUser(SubsetType type, const CFileSpec& path) const {
  const CSubsetKey key(type, path);
  return std::ranges::any_of(uses_, [&](const SSubsetUse& use) { return use.key == key; }) ? key : CSubsetKey();
}

std::vector<CSubsetKey> Hub::GetKeysOf(const CBaseKQI* user) const {
  std::vector<CSubsetKey> keys;
  for (const SSubsetUse& use : uses_)
    if (use.user == user) keys.push_back(use.key);
  return keys;
}

std::vector<CBaseKQI*> Hub::GetAddressees(const CBaseKQI* sender, const CSubsetKey& key) const {
  std::vector<CBaseKQI*> addressees;
  for (const SSubsetUse& use : uses_)
    if (use.user != sender && use.mode != EAccessMode::Passive && use.key == key) addressees.push_back(use.user);
  return addressees;
}
