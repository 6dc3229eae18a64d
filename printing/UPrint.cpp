/*
 * Builds the print settings dialog at fixed pixel positions and converts its controls to and from
 * a PrintSettings value. The constructor creates the controls and fills them with defaults;
 * FormCreate then replaces these with the values of the settings file. The two change buttons
 * share changeFont, which writes the chosen font back into the same controls, and the last chosen
 * style is shared between them through m_fontDialogFont. OK and Cancel only end the dialog: Cancel
 * does not put back what the controls held before.
 */
#include "printing/UPrint.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "platform/ProgramFolder.h"
#include "platform/fs/IniFile.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Colors.h"
#include "platform/ui/DialogHost.h"
#include "platform/ui/ErrorGuard.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/FormLayout.h"
#include "platform/ui/Printer.h"
#include "platform/ui/SpinEdit.h"
#include "printing/PrintSettings.h"

// Null until the creator of the dialog assigns it; the constructor does not set it.
TOKBottomDlg* OKBottomDlg = nullptr;

TOKBottomDlg::TOKBottomDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("OKBottomDlg"));
    setWindowTitle(QStringLiteral("印刷"));
    setFont(platform::ui::defaultFormFont());
    setFixedSize(313, 246);
    m_fontDialogFont = platform::ui::defaultFormFont();
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    // Each call fills the four pointers passed to it, so the naming below has to come after. The
    // last argument numbers the labels: 1 gives Label1 to Label3 and 4 gives Label4 to Label6,
    // hence Label7 for the margin.
    GroupBox1 = buildGroup("GroupBox1", QStringLiteral("タイトル文字"), 8, Edit1, Panel1, Edit2, Button1, 1);
    GroupBox2 = buildGroup("GroupBox2", QStringLiteral("曲リスト文字"), 88, Edit3, Panel2, Edit4, Button2, 4);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit3->setObjectName(QStringLiteral("Edit3"));
    Edit4->setObjectName(QStringLiteral("Edit4"));
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2->setObjectName(QStringLiteral("Button2"));

    Button3 = platform::ui::placeButton(this, QStringLiteral("Button3"), QStringLiteral("プリンタ設定"),
                                        QRect(8, 168, 75, 25));
    platform::ui::placeLabel(this, QStringLiteral("Label7"), QStringLiteral("先頭位置補正値"), 144, 176);
    CSpinEdit1 =
        platform::ui::place<platform::ui::SpinEdit>(this, QStringLiteral("CSpinEdit1"), QRect(232, 172, 57, 21));
    // Writes to every value control, so it has to stay below the creation of CSpinEdit1, the last
    // of them.
    setSettings(PrintSettings());
    platform::ui::placeBevel(this, QStringLiteral("Bevel1"), QRect(8, 196, 297, 9));
    OKBtn =
        platform::ui::placeButton(this, QStringLiteral("OKBtn"), QStringLiteral("印刷開始"), QRect(104, 212, 97, 25));
    OKBtn->setDefault(true);
    CancelBtn = platform::ui::placeButton(this, QStringLiteral("CancelBtn"), QStringLiteral("キャンセル"),
                                          QRect(208, 212, 89, 25));

    // The pairs form one chain, each starting where the one before ended. A new control needs both
    // of its neighbours' pairs changed.
    setTabOrder(OKBtn, CancelBtn);
    setTabOrder(CancelBtn, Button1);
    setTabOrder(Button1, Edit1);
    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, Button2);
    setTabOrder(Button2, Edit3);
    setTabOrder(Edit3, Edit4);
    setTabOrder(Edit4, Button3);
    setTabOrder(Button3, CSpinEdit1);

    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    platform::ui::connectGuarded(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    platform::ui::connectGuarded(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    platform::ui::connectGuarded(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
}

// Makes one font group and hands its controls back through the reference parameters. Children are
// placed relative to the group, so only top tells the two apart: 8 plus a height of 73 ends at 81,
// seven pixels above the second group at 88. The edits are read-only, so the user changes them
// only through the change button.
QGroupBox* TOKBottomDlg::buildGroup(const char* name, const QString& caption, int top, QLineEdit*& nameEdit,
                                    ColorSwatch*& swatch, QLineEdit*& sizeEdit, QPushButton*& change, int firstLabel)
{
    auto* group = new QGroupBox(caption, this);
    group->setObjectName(QString::fromUtf8(name));
    group->setGeometry(8, top, 297, 73);
    platform::ui::placeLabel(group, QStringLiteral("Label%1").arg(firstLabel), QStringLiteral("フォント名"), 16, 24);
    platform::ui::placeLabel(group, QStringLiteral("Label%1").arg(firstLabel + 1), QStringLiteral("色"), 144, 24);
    platform::ui::placeLabel(group, QStringLiteral("Label%1").arg(firstLabel + 2), QStringLiteral("サイズ"), 184, 24);
    nameEdit = platform::ui::place<QLineEdit>(group, QString(), QRect(8, 40, 121, 20));
    nameEdit->setReadOnly(true);
    swatch = platform::ui::place<ColorSwatch>(group, QString(), QRect(136, 40, 41, 17));
    sizeEdit = platform::ui::place<QLineEdit>(group, QString(), QRect(184, 40, 33, 20));
    sizeEdit->setReadOnly(true);
    change = platform::ui::placeButton(group, QString(), QStringLiteral("変更"), QRect(232, 32, 57, 33));
    return group;
}

// Sizes and margin are passed on as the text in the controls, without a check that they are
// numbers; whoever needs a number has to convert it.
PrintSettings TOKBottomDlg::settings() const
{
    PrintSettings s;
    s.titleFont = Edit1->text();
    s.titleSize = Edit2->text();
    s.titleColor = Panel1->color();
    s.listFont = Edit3->text();
    s.listSize = Edit4->text();
    s.listColor = Panel2->color();
    s.margin = CSpinEdit1->text();
    return s;
}

// The counterpart of settings(): a field added to one must be added to the other, or it is lost
// between loading and saving.
void TOKBottomDlg::setSettings(const PrintSettings& s)
{
    Edit1->setText(s.titleFont);
    Edit2->setText(s.titleSize);
    Panel1->setColor(s.titleColor);
    Edit3->setText(s.listFont);
    Edit4->setText(s.listSize);
    Panel2->setColor(s.listColor);
    CSpinEdit1->setText(s.margin);
}

// Runs at each show, so a dialog the user has moved is centred again the next time. The frame is
// centred, not the client area, because move() places a window by its frame.
void TOKBottomDlg::showEvent(QShowEvent* event)
{
    if (const QScreen* screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    QDialog::showEvent(event);
}

// Has to be called after construction; until then the dialog holds the defaults.
void TOKBottomDlg::FormCreate()
{
    setSettings(PrintSettings::read(platform::fs::IniFile(platform::settingsFileName())));
}

void TOKBottomDlg::changeFont(QLineEdit* nameEdit, ColorSwatch* swatch, QLineEdit* sizeEdit)
{
    // The dialog's style and character set carry over from its last use; name, size and colour
    // are set from the group each time.
    const int points = platform::text::StrToInt(sizeEdit->text());
    platform::ui::FontChoice choice;
    choice.font = m_fontDialogFont;
    choice.font.setFamily(nameEdit->text());
    // QFont takes only sizes above zero, so a size of 0 opens the dialog at 1 point; on cancel the
    // 0 is written back.
    choice.font.setPointSize(points > 0 ? points : 1);
    choice.color = platform::ui::colorFromTColor(swatch->color());
    const int before = swatch->color();
    const bool accepted = platform::ui::dialogHost().chooseFont(choice);
    // One font serves both groups, so a style chosen for the title is offered for the list as
    // well.
    m_fontDialogFont = choice.font;
    nameEdit->setText(choice.font.family());
    if (accepted)
        swatch->setColor(platform::ui::tcolorFromColor(choice.color));
    else
        swatch->setColor(before);
    sizeEdit->setText(accepted ? QString::number(choice.font.pointSize()) : QString::number(points));
}

void TOKBottomDlg::Button1Click()
{
    changeFont(Edit1, Panel1, Edit2);
}

void TOKBottomDlg::Button2Click()
{
    changeFont(Edit3, Panel2, Edit4);
}

// Acts on the shared printer object; nothing of it passes through PrintSettings.
void TOKBottomDlg::Button3Click()
{
    platform::ui::dialogHost().printerSetup(platform::ui::printer());
}
