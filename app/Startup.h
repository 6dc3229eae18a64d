#pragma once

// Creates the program's windows in their fixed order, each completely before the next: the main
// window first (its FormCreate reads the settings), the print settings dialog last (it reads its
// own section of the settings file). All but the main window stay hidden.
void createWindows();
void destroyWindows();

// What the application object needs before the first window: the title, the names the desktop
// knows the program by, the font substitutes. Used by the program, its tests and its tools.
void setUpApplication();

// The whole program: title, windows, message loop. Returns the exit code.
int runProgram(int argc, char** argv);
