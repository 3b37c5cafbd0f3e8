#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>

#include "foundation/file_spec.h"

/// Remembers, in one value of an INI file, where a window stood and whether it was open.
class CWindowPlacementMemory final : private QObject {
 public:
  /// Reads the stored value; `open` holds while there is none.
  CWindowPlacementMemory(CFileSpec file, CStr section, CStr key, bool open);
  /// Writes the placement of a window that is still attached.
  ~CWindowPlacementMemory() override;

  bool IsOpen() const { return open_; }

  /// Gives the window its stored placement, if there is one, shows it if asked to, and records it as open.
  void Attach(QWidget* window, bool show);
  /// Writes the placement and forgets the window. Without `keepOpen` it is recorded as closed.
  void Detach(bool keepOpen);
  /// Does nothing without a window. A failure to write is not reported.
  void Save();

 private:
  enum class EShow { Normal = 1, Minimised = 2, Maximised = 3 };

  void Load();
  void Restore(bool show);
  void NoteGeometry();
  bool eventFilter(QObject* watched, QEvent* event) override;

  CFileSpec file_;
  CStr section_;
  CStr key_;
  bool open_;
  EShow show_ = EShow::Normal;
  /// Where the window stands when it is neither minimised nor maximised.
  QRect normal_;
  QPointer<QWidget> window_;
};
