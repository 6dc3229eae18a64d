/*
 * Builds the complete About box in the constructor: a fixed-size window with a raised panel
 * holding the icon and three labels, and an OK button below it. Its contents do not change
 * afterwards, and TForm1::N10Click shows it modally through the global pointer, which therefore
 * has to be set before that handler runs.
 */
#include "options/UAbout.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "Version.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/FormLayout.h"
#include "resources/Images.h"

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("バージョン情報"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(platform::ui::defaultFormFont());
    // The positions below are absolute and depend on this size: the panel ends at y 105, and the
    // button covers y 108 to 133 of the 140.
    setFixedSize(298, 140);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(2);
    Panel1->setGeometry(8, 8, 281, 97);

    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setGeometry(8, 8, 65, 57);
    ProgramIcon->setScaledContents(true);
    // The label stretches this pixmap over its 65 by 57 pixels because scaled contents are on.
    ProgramIcon->setPixmap(programIcon().pixmap(32, 32));

    ProductName = platform::ui::placeLabel(Panel1, QStringLiteral("ProductName"), QStringLiteral("ノルヴァ"), 120, 16);
    Version = platform::ui::placeLabel(Panel1, QStringLiteral("Version"),
                                       QStringLiteral("Version　") + QStringLiteral(NORVA_VERSION), 136, 40);
    Copyright = platform::ui::placeLabel(Panel1, QStringLiteral("Copyright"),
                                         QStringLiteral("MP3ファイルを並べた順に転送します"), 72, 72);
    Copyright->setFixedWidth(200);

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(111, 108, 75, 25);
    OKButton->setDefault(true);
    // Accepting ends exec() and hides the box without deleting it, so it can be shown again.
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}
