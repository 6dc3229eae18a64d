#pragma once

#include <QString>

// One pass of a run: the row, the folder and name its copy was meant for, its source, and whether
// the copy reported success; the row's caption, which the name is made of.
struct TransferPass {
    int row = 0;
    QString folder;
    QString name;
    QString source;
    bool copied = false;
    int error = 0; // why the copy failed, when the seams know: the system's error number
    QString caption = name;
};
