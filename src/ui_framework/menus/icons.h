#pragma once

#include <QIcon>

/// The number of a picture: the file resources/images/NUMBER-name.svg. A folder names its own in `namespace icon`.
enum class IconId : unsigned { None = 0 };

namespace icon {
inline constexpr IconId Product{201};
inline constexpr IconId SisterChemisorptionDocument{202};
inline constexpr IconId Document{2002};
inline constexpr IconId Analysis{4070};
}  // namespace icon

/// The picture's resource path, for `form::Picture` or `QSvgRenderer`. A number without a picture is reported as a
/// defect, and gives an empty path.
QString GetImagePath(IconId id);

/// Null for `IconId::None`.
QIcon LoadIcon(IconId id);
