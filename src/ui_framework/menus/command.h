#pragma once

/// Names a menu command. A folder declares its own in `namespace command`, in a header of its own; the main window's
/// are in shell/commands.h.
using CommandId = unsigned;
