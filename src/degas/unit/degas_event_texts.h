#pragma once

/// Gives the event messages of degas units their texts and their tokens: the steps of a port are messages 2000 to
/// 2020, the events of a script 2100 to 2123. Only the first call does anything.
void RegisterDegasEventTexts();
