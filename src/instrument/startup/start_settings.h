#pragma once

#include <vector>

#include "foundation/str.h"
#include "instrument/config/inst_config_base.h"

/// What the start makes of a unit's serial number in the settings.
enum class ESerialSetting { Readable, Missing, TooLong };

/// The serial number of unit `unitNumber` of `kind` as the settings give it.
ESerialSetting CheckSerialSetting(EUnitKind kind, int unitNumber);

/// One kind of unit that the start brings up, and how many of it at most.
struct SStartedKind {
  EUnitKind kind;
  int maximum;
};

/// One line for each setting of the settings file that the start of `kinds` needs and cannot read, saying what was
/// found and what the start does instead; none for a sound file.
std::vector<CStr> FindUnreadableStartSettings(const std::vector<SStartedKind>& kinds);

/// Tells in one notice of the settings that the start of `kinds` cannot read from the settings file, if any.
void TellUnreadableStartSettings(const std::vector<SStartedKind>& kinds);
