#pragma once

#include <memory>

struct TransferServices;

// Creates the program's windows: the main window with its dialogs, then the settings are read
// (FormCreate: the window's, then the print settings dialog's own section). All but the main
// window stay hidden. services: what the destination's commands do to the world;
// the live ones when none are given.
void createWindows(std::shared_ptr<const TransferServices> services = nullptr);
void destroyWindows();

// What the application object needs before the first window: the title, the names the desktop
// knows the program by, the font substitutes. Used by the program, its tests and its tools.
void setUpApplication();

// The whole program: title, windows, message loop. Returns the exit code.
int runProgram(int argc, char** argv);
