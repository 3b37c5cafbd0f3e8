#pragma once

/// The controls of the logon dialog and of the dialog that changes a password.
namespace logon_control {
enum { UserId = 1024, Password = 1036, Choice = 1051, NewPassword = 1063, RepeatedPassword = 1071 };
}
