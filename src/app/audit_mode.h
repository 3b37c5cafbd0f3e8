#pragma once

class CMainFrameBase;

/// All that `EOption::LogonAndAudit` adds to the main window: the audit trail of this run, the User menu, and the rule
/// that nothing can be done before a user has logged on.
class AuditMode {
 public:
  /// Opens the audit trail, and connects the layers that audit or restrict what they do. When the administration
  /// utility names no file for the trail, the window is told to close.
  explicit AuditMode(CMainFrameBase& frame);
  AuditMode(const AuditMode&) = delete;
  AuditMode& operator=(const AuditMode&) = delete;
  ~AuditMode();

  /// Comes after the frame has bound its own commands.
  void BindCommands();

 private:
  void UpdateLogonMenu();
  void ShowUser();
  void LogOn();
  void LogOff();
  void RebuildFileList();

  CMainFrameBase& frame_;
};
