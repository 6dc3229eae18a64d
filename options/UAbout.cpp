#include "options/UAbout.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "platform/ui/Fonts.h"
#include "resources/Images.h"

TAboutBox* AboutBox = nullptr;

namespace {

QLabel* placeLabel(QWidget* parent, const char* name, const QString& text, int left, int top)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromUtf8(name));
    label->move(left, top);
    label->adjustSize();
    return label;
}

} // namespace

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("バージョン情報"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(platform::ui::defaultFormFont());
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
    ProgramIcon->setPixmap(programIcon().pixmap(32, 32));

    ProductName = placeLabel(Panel1, "ProductName", QStringLiteral("ノルヴァ"), 120, 16);
    Version = placeLabel(Panel1, "Version", QStringLiteral("Version　1.11"), 136, 40);
    Copyright = placeLabel(Panel1, "Copyright", QStringLiteral("MP3ファイルを並べた順に転送します"), 72, 72);
    Copyright->setFixedWidth(200);

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(111, 108, 75, 25);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}
