#include "platform/texts.h"

#include <algorithm>

namespace {

struct Entry {
  uint32_t number;
  const wchar_t* wording;
};

constexpr Entry kTexts[] = {
#include "texts/table.inc"
};

void (*missingTextHandler)(TextId) = nullptr;

const Entry* Find(TextId id) {
  const Entry* entry = std::ranges::lower_bound(kTexts, TextNumber(id), {}, &Entry::number);
  return entry != std::end(kTexts) && entry->number == TextNumber(id) ? entry : nullptr;
}

}  // namespace

bool HasText(TextId id) { return Find(id) != nullptr; }

std::wstring_view LoadText(TextId id) {
  if (const Entry* entry = Find(id)) return entry->wording;
  if (id != TextId::None && missingTextHandler) missingTextHandler(id);
  return L"";
}

void SetMissingTextHandler(void (*handler)(TextId)) { missingTextHandler = handler; }
