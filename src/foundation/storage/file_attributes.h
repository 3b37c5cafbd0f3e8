#pragma once

#include <cstdint>
#include <vector>

#include "foundation/records/data_container.h"
#include "foundation/str.h"

/// Selects one of the texts that describe a whole file.
using AttributeId = std::int16_t;

namespace attribute {
inline constexpr AttributeId Creator = 0;        ///< The code of the product that wrote the file.
inline constexpr AttributeId FormatVersion = 1;  ///< "V01.00".
inline constexpr AttributeId DocumentTag = 2;    ///< For example "Sample".
inline constexpr AttributeId Status = 3;         ///< A decimal number.
inline constexpr AttributeId Description = 4;
inline constexpr AttributeId FolderSequence = 5;  ///< Reserved for the folder cache; no file carries it.
inline constexpr AttributeId ShortName = 6;       ///< The formula of an adsorptive.
inline constexpr AttributeId CreatorProduct = 8;  ///< The product whose features the document follows.
inline constexpr AttributeId Origin = 9;          ///< The method that a sample was made from.
inline constexpr AttributeId Unused = 0x7FFF;
}  // namespace attribute

/// An attribute to set, or a condition to match.
struct CFAttrValue {
  AttributeId id = attribute::Unused;
  CStr text;
  std::int32_t mode = 0;

  bool operator==(const CFAttrValue&) const = default;
};

using AttributeValues = std::vector<CFAttrValue>;

/// One stored attribute.
class CFAttrDesc final : public CBaseDataContainer {
 public:
  CFAttrDesc() = default;
  CFAttrDesc(AttributeId newId, const CStr& newText) : id(newId), text(newText) {}

  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  AttributeId id = attribute::Unused;
  CStr text;
};

/// The attributes of one file, in the order in which they were first set. Ids are unique.
class CFAttrGroup final : public CBaseDataContainer {
 public:
  static constexpr std::uint16_t kAbsent = 0xFFFF;

  /// The attribute's position, or `kAbsent`.
  std::uint16_t GetIndex(AttributeId id) const;
  /// Empty when the attribute is absent.
  const CStr& GetValue(AttributeId id) const;
  std::uint16_t GetCount() const { return static_cast<std::uint16_t>(attributes_.size()); }
  AttributeId GetIdAt(std::uint16_t position) const { return attributes_.at(position).id; }
  const CStr& GetTextAt(std::uint16_t position) const { return attributes_.at(position).text; }
  /// Appends every attribute to the list.
  void List(AttributeValues& values) const;

  /// Replaces the attribute's text, or appends the attribute.
  void Set(AttributeId id, const CStr& text);
  void Set(const CFAttrValue& value) { Set(value.id, value.text); }
  void SetAll(const AttributeValues& values);

  /// False when the id is absent. With `presenceOnly`, whether the stored text is not empty; otherwise whether the
  /// condition's text is empty or equals the stored one.
  bool Match(const CFAttrValue& condition, bool presenceOnly = false) const;
  bool HasValue(const CFAttrValue& condition) const { return Match(condition, true); }
  /// Whether none of the conditions matches. `skipStatus` ignores those on the status.
  bool MatchNone(const AttributeValues& conditions, bool skipStatus) const;

  bool operator==(const CFAttrGroup& other) const;

  void SetDefaults() override { attributes_.clear(); }
  /// Reads the present layout or the older one with 8-bit texts.
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;
  /// Reads the oldest layout, which only the version of the enclosing subset tells apart.
  bool ReadWideLayout(ByteReader& in);

 private:
  bool ReadTable(ByteReader& in);
  bool ReadNarrowLayout(ByteReader& in, AttributeId firstId);
  void AddIfNew(AttributeId id, const CStr& text);

  std::vector<CFAttrDesc> attributes_;
};
