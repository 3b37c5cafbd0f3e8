#include "platform/texts.h"

#include <algorithm>
#include <unordered_map>

namespace {

struct Entry {
  uint32_t number;
  const wchar_t* wording;
};

constexpr Entry kTexts[] = {
#include "texts/table.inc"
};

void (*missingTextHandler)(TextId) = nullptr;
std::wstring (*textRewrite)(std::wstring_view) = nullptr;
/// The rewrite whose wordings `RewrittenTexts` holds.
std::wstring (*keptRewrite)(std::wstring_view) = nullptr;
/// By number; the nodes of the map stay where they are, so the views into them do.
std::unordered_map<uint32_t, std::wstring>& RewrittenTexts() {
  static std::unordered_map<uint32_t, std::wstring> texts;
  return texts;
}

const Entry* Find(TextId id) {
  const Entry* entry = std::ranges::lower_bound(kTexts, TextNumber(id), {}, &Entry::number);
  return entry != std::end(kTexts) && entry->number == TextNumber(id) ? entry : nullptr;
}

}  // namespace

bool HasText(TextId id) { return Find(id) != nullptr; }

std::wstring_view LoadText(TextId id) {
  if (const Entry* entry = Find(id)) {
    if (!textRewrite) return entry->wording;
    auto [kept, added] = RewrittenTexts().try_emplace(entry->number);
    if (added) kept->second = textRewrite(entry->wording);
    return kept->second;
  }
  if (id != TextId::None && missingTextHandler) missingTextHandler(id);
  return L"";
}

void SetMissingTextHandler(void (*handler)(TextId)) { missingTextHandler = handler; }

void SetTextRewrite(std::wstring (*rewrite)(std::wstring_view)) {
  // Between two spells of the same rewrite its wordings are kept, so that the views of the first spell stay valid.
  if (rewrite && rewrite != keptRewrite) {
    RewrittenTexts().clear();
    keptRewrite = rewrite;
  }
  textRewrite = rewrite;
}
