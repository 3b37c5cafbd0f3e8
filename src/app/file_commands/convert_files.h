#pragma once

class CFileSubsystem;
class CMainFrameBase;

/// Asks for data files of older instruments, makes a gas-adsorption sample beside each, and shows how that went.
void ConvertFiles(CMainFrameBase& frame, CFileSubsystem& files);
