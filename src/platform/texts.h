#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The number of a text in resources/texts. The build names them: `#include "texts/files.h"` gives `text::SaveFailed`.
enum class TextId : uint32_t { None = 0 };

/// For texts that stand in a numbered row.
constexpr TextId operator+(TextId first, int offset) { return TextId{static_cast<uint32_t>(first) + offset}; }
constexpr uint32_t TextNumber(TextId id) { return static_cast<uint32_t>(id); }

bool HasText(TextId id);

/// The wording; empty for `TextId::None` and for a number that has none. The latter is a defect, and fails a test: ask
/// `HasText` first where the number comes from a file or a peer.
std::wstring_view LoadText(TextId id);

/// `handler` (null for none) is told of every number that `LoadText` cannot find.
void SetMissingTextHandler(void (*handler)(TextId));

/// While `rewrite` is set (null for none), `LoadText` gives each wording as `rewrite` turns it; a wording is turned
/// once and then kept, so the views stay valid, also while the rewrite is set aside (null) and set again. Another
/// rewrite forgets what the former made.
void SetTextRewrite(std::wstring (*rewrite)(std::wstring_view wording));
