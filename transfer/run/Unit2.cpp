/*
 * Builds a small fixed-size, modeless progress window whose public widgets and stop flag are
 * driven from outside. The constructor lays out the widgets as children of the dialog, so Qt
 * deletes them with it. A click on the button only raises the flag; the dialog neither halts the
 * work nor closes itself.
 */
#include "transfer/run/Unit2.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "platform/ui/CopyAnimation.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/ProgressMeter.h"

// The constructor does not set this pointer, so it stays null until assigned.
TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("MP3ファイル 転送中"));
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(platform::ui::defaultFormFont());
    setFixedSize(290, 169);
    move(440, 314);
    setModal(false);

    Button1 = new QPushButton(QStringLiteral("中　止"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(104, 136, 81, 25);
    // A focused button takes Enter, as on the original platform: Enter on 中止 stops the run.
    Button1->setAutoDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);

    Animate1 = new platform::ui::CopyAnimation(this);
    Animate1->setObjectName(QStringLiteral("Animate1"));
    Animate1->setGeometry(8, 8, 272, 60);
    Animate1->setStopFrame(31);

    Label1 = new QLabel(QStringLiteral("Label1"), this);
    Label1->setTextFormat(Qt::PlainText); // the file's name, never markup
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(16, 80);
    // The height is measured from the placeholder text, after the form font is set; longer text
    // does not widen the label.
    Label1->resize(266, Label1->sizeHint().height());

    ProgressBar1 = new platform::ui::ProgressMeter(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(8, 104, 273, 17);
    setTabOrder(Button1, ProgressBar1);
}

void TForm2::keyPressEvent(QKeyEvent* event)
{
    // QDialog would turn a plain Esc into reject(), so it is swallowed here; other keys, Enter
    // included, go on to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TForm2::Button1Click()
{
    // Nothing in this class clears the flag, so a reused dialog starts with it still set unless it
    // is reset.
    AbortRequested = true;
}
