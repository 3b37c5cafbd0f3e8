#pragma once

#include <string_view>

#include "foundation/file_spec.h"

// User accounts are kept by a separate administration utility. This is all that the program knows of it.

/// The way to the utility's helper program. A request's arguments and its answer travel in an exchange file.
class AdministrationHelper {
 public:
  static constexpr std::string_view kInitLogon = "TVXM_CFRAPP__InitLogon";
  static constexpr std::string_view kCheckUserInfo = "TVXM_CFRAPP__CheckUserInfo";
  static constexpr std::string_view kSetNewPassword = "TVXM_CFRAPP__SetNewPassword";
  static constexpr std::string_view kIsAppLocked = "TVXM_CFRAPP__IsAppLocked";
  static constexpr std::string_view kNextLogFileName = "TVXM_CFRAPP__NextLogFileName";

  virtual ~AdministrationHelper() = default;

  /// Tells the helper that this request waits in the exchange file. The answer may come later.
  virtual void Send(std::string_view request) = 0;
  /// Lets a moment pass before the answer is looked for again.
  virtual void Wait();
};

/// The utility's settings: "Gatrell.ini" in the home folder.
CFileSpec GetAdministrationSettingsFile();

/// Whether reports may be saved as files in audit mode; they may unless the settings say "AllowReportFiles=0".
bool MayWriteReportFiles();
