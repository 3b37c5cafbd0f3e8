#pragma once

/// Has the application's style keep the standard icons that it has made. Every window frame asks for the same title-bar
/// icons, and the style would read and decode their pictures again for each. Call once, before the first window.
void KeepStandardIcons();
