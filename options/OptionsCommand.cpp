// The options command: the nine settings through the options dialog.
#include "app/Unit1.h"

#include "options/UOption.h"

void TForm1::O2Click()
{
    OptionBox->setOptions(*this);
    if (OptionBox->exec() != QDialog::Accepted)
        return;
    static_cast<Options&>(*this) = OptionBox->options();
    applyToolMenuRule();
}
