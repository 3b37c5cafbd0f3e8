#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "foundation/str.h"
#include "report_model/items/report_link.h"
#include "report_model/items/report_rect.h"
#include "report_model/items/report_sheet.h"

class ByteReader;
class ByteWriter;
class CDataSetList;

enum class EReportItemKind : std::uint32_t { Text = 0, Table = 1, Graph = 2, Image = 3, Header = 4 };

/// The bits of an item's flag byte.
enum class EReportItemFlag : std::uint8_t {
  Bit0 = 0x01,          ///< Stored only.
  Bit1 = 0x02,          ///< Stored only.
  KeepTogether = 0x04,  ///< Printing moves the item to the next page rather than split it.
  Frame = 0x08,         ///< Its window has an edge and offers the item's context menu.
  FitToContent = 0x10,  ///< The item is as high as its content.
};

enum class EItemLinkSlot {
  Primary = 0,        ///< The item below which this one is placed.
  PrimaryBack = 1,    ///< The first item that was placed below this one.
  SecondaryBack = 2,  ///< The first item that was placed to the right of this one.
  Secondary = 3,      ///< The item to the right of which this one is placed.
};

/// A reference to another item of the same page. Links read from a file may name missing items or form cycles.
struct SItemLink {
  bool IsSet() const { return targetId >= 0; }

  std::int32_t targetId = -1;
  std::int32_t gap = 0;  ///< In page units.
  CStr targetKey;
};

/// One block of a report page. Items hold data only; views dispatch on GetKind to draw them.
class CReportDataItemBase : public CLinkBase<CReportDataItemBase> {
 public:
  EReportItemKind GetKind() const { return kind_; }
  const CStr& GetKey() const { return key_; }
  /// The number by which links name this item.
  std::int32_t GetId() const { return id_; }

  const SReportRect& GetRect() const { return rect_; }
  virtual void SetRect(const SReportRect& rect, bool notify = true);
  virtual void MoveTo(int left, int top, bool notify = true);
  virtual void SetSize(int width, int height, bool notify = true);

  bool GetFlag(EReportItemFlag flag) const { return (flags_ & static_cast<std::uint8_t>(flag)) != 0; }
  void SetFlag(EReportItemFlag flag, bool on);
  /// Switches the Frame flag.
  void SetFlagBit3(bool on) { SetFlag(EReportItemFlag::Frame, on); }

  /// Places this item `gap` below `target`. Ignored for null, for the item itself and for one placed below this one.
  void LinkTo(CReportDataItemBase* target, int gap);
  /// The same, to the right of `target`.
  void LinkSecondaryTo(CReportDataItemBase* target, int gap);
  void ClearLinks();
  const SItemLink& GetLink(EItemLinkSlot slot) const { return links_[static_cast<int>(slot)]; }
  /// Bit n is set when slot n is.
  unsigned GetLinkMask() const;
  bool HasNoLinks() const { return GetLinkMask() == 0; }
  /// Both count back-links too.
  bool HasPrimaryLink() const;
  bool HasSecondaryLink() const;

  /// Finds the item's columns again, by their numbers, after it has been read.
  virtual void BindDataSets(const CDataSetList&) {}
  /// Writes the item's cells with their upper left corner at (row, column).
  virtual SSheetExtent ExportToSheet(CReportSheet& sheet, int row, int column) const;
  /// The program's own, unless it is set otherwise or the item has been read from a file, which does not say.
  EFigureWriter GetFigureWriter() const { return figureWriter_; }
  void SetFigureWriter(EFigureWriter writer) { figureWriter_ = writer; }
  virtual void Write(ByteWriter& out) const = 0;
  /// Meant for a newly made item. Damaged data fails the stream and answers false.
  virtual bool Read(ByteReader& in) = 0;

 protected:
  explicit CReportDataItemBase(EReportItemKind kind);
  void WriteBase(ByteWriter& out) const;
  void ReadBase(ByteReader& in);

 private:
  bool Link(CReportDataItemBase* target, int gap, EItemLinkSlot forward, EItemLinkSlot back);

  EReportItemKind kind_;
  std::int32_t id_;
  CStr key_;
  SReportRect rect_;
  std::uint8_t flags_;
  std::uint32_t primaryLinkKind_;
  std::array<SItemLink, 4> links_;
  EFigureWriter figureWriter_ = EFigureWriter::Program;
};

/// Null for an unknown kind.
std::unique_ptr<CReportDataItemBase> CreateReportDataItem(EReportItemKind kind);

/// Reads a kind and the item that follows it. An unknown kind fails the stream and gives null; a damaged item fails
/// the stream and holds what could be read.
std::unique_ptr<CReportDataItemBase> ReadReportDataItem(ByteReader& in);
