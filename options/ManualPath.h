#pragma once

#include <QString>

// The manual, one HTML page: beside the program file (a build tree, or a copy of the program in a
// folder of the user's own), else where the install put it. When neither is there, the path beside
// the program, so that the desktop says what is missing.
QString manualPath();
