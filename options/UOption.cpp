/*
 * Lays out the options dialog and moves settings between an Options value and the controls. The
 * constructor places the controls at fixed positions, sets the tab order and connects the buttons.
 * The caller runs setOptions, shows the dialog, and calls options if it was accepted; until then
 * an edit lives only in its control. The two browse buttons merely fill in a text field, so their
 * choice is dropped on cancel like typed text.
 */
#include "options/UOption.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/Application.h"
#include "platform/fs/PathParts.h"
#include "platform/ui/DialogHost.h"
#include "platform/ui/ErrorGuard.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/FormLayout.h"
#include "platform/ui/SpinEdit.h"

// Starts null; whoever creates the dialog must set it before anything is called through it.
TOptionBox* OptionBox = nullptr;

TOptionBox::TOptionBox(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("OptionBox"));
    setWindowTitle(QStringLiteral("オプション設定"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(platform::ui::defaultFormFont());
    // Nothing here resizes itself, so a new row needs a larger height: the lowest check box ends
    // at 332 + 17 = 349 of the 360.
    setFixedSize(549, 360);

    platform::ui::placeLabel(this, QStringLiteral("Label1"), QStringLiteral("ミュージックファイルフォルダ"), 16, 16);
    Edit1 = platform::ui::place<QLineEdit>(this, QStringLiteral("Edit1"), QRect(16, 32, 465, 20));
    Button3 = platform::ui::place<QPushButton>(this, QStringLiteral("Button3"), QRect(488, 32, 49, 20));
    Button3->setText(QStringLiteral("参照"));
    CheckBox1 = platform::ui::place<QCheckBox>(this, QStringLiteral("CheckBox1"), QRect(40, 56, 473, 17));
    CheckBox1->setText(QStringLiteral("ファイルを追加するときのダイアログは、常にここを開くようにする"));
    platform::ui::placeLabel(this, QStringLiteral("Label2"), QStringLiteral("転送先（初期値）"), 16, 96);
    Edit2 = platform::ui::place<QLineEdit>(this, QStringLiteral("Edit2"), QRect(16, 112, 281, 20));
    platform::ui::placeLabel(this, QStringLiteral("Label3"), QStringLiteral("ファイル転送時のウェイト"), 352, 96);
    CSpinEdit1 =
        platform::ui::place<platform::ui::SpinEdit>(this, QStringLiteral("CSpinEdit1"), QRect(352, 112, 81, 21));
    // The wait is in milliseconds, from none at all up to 10000, which is ten seconds.
    CSpinEdit1->setMinValue(0);
    CSpinEdit1->setMaxValue(10000);
    // The key is handed over by reference, which lets the handler replace it before the spin edit
    // uses it.
    CSpinEdit1->onKeyPress = [this](QChar& key) { CSpinEdit1KeyPress(key); };
    platform::ui::placeLabel(this, QStringLiteral("Label4"), QStringLiteral("ミリ秒"), 440, 120);
    CheckBox2 = platform::ui::place<QCheckBox>(this, QStringLiteral("CheckBox2"), QRect(40, 136, 361, 17));
    CheckBox2->setText(QStringLiteral("最後に転送した場所を初期値として記憶する"));
    platform::ui::placeBevel(this, QStringLiteral("Bevel1"), QRect(16, 160, 521, 10));
    platform::ui::placeLabel(this, QStringLiteral("Label5"), QStringLiteral("ツール名称"), 16, 184);
    Edit3 = platform::ui::place<QLineEdit>(this, QStringLiteral("Edit3"), QRect(16, 200, 121, 20));
    platform::ui::placeLabel(this, QStringLiteral("Label6"), QStringLiteral("実行ファイル（フルパス）"), 144, 184);
    Edit4 = platform::ui::place<QLineEdit>(this, QStringLiteral("Edit4"), QRect(144, 200, 337, 20));
    Button4 = platform::ui::place<QPushButton>(this, QStringLiteral("Button4"), QRect(488, 200, 49, 20));
    Button4->setText(QStringLiteral("参照"));
    platform::ui::placeLabel(this, QStringLiteral("Label7"), QStringLiteral("オプション"), 184, 227);
    Edit5 = platform::ui::place<QLineEdit>(this, QStringLiteral("Edit5"), QRect(240, 224, 241, 20));
    CheckBox3 = platform::ui::place<QCheckBox>(this, QStringLiteral("CheckBox3"), QRect(40, 248, 457, 17));
    CheckBox3->setText(QStringLiteral("ミュージックファイル転送終了後に自動実行する"));
    platform::ui::placeBevel(this, QStringLiteral("Bevel2"), QRect(16, 264, 521, 10));
    // Ours, beside the buttons so that every control of the original keeps its place.
    CheckBox4 = platform::ui::place<QCheckBox>(this, QStringLiteral("CheckBox4"), QRect(16, 284, 281, 17));
    CheckBox4->setText(QStringLiteral("転送先にプレイリストを書く（フォルダ名.m3u）"));
    // Ours too, below the first: the dialog grew by their lines.
    CheckBox5 = platform::ui::place<QCheckBox>(this, QStringLiteral("CheckBox5"), QRect(16, 308, 513, 17));
    CheckBox5->setText(QStringLiteral("転送先のファイル名に番号を付ける（例：001 曲名.mp3）"));
    CheckBox6 = platform::ui::place<QCheckBox>(this, QStringLiteral("CheckBox6"), QRect(16, 332, 513, 17));
    CheckBox6->setText(QStringLiteral("ID3v2タグも読む"));
    Button1 = platform::ui::place<QPushButton>(this, QStringLiteral("Button1"), QRect(304, 280, 107, 25));
    Button1->setText(QStringLiteral("設定する"));
    // Enter pressed in one of the text fields confirms the dialog through this button.
    Button1->setDefault(true);
    Button2 = platform::ui::place<QPushButton>(this, QStringLiteral("Button2"), QRect(424, 280, 105, 25));
    Button2->setText(QStringLiteral("キャンセル"));

    // Keyboard order, which differs from both the creation order and the layout: the two closing
    // buttons come first, and Edit4 follows Edit5 although it stands above it.
    QWidget* order[] = {Button1, Button2, CheckBox1, Edit1, Edit2, CSpinEdit1, Button3,  CheckBox2,
                        Edit3,   Button4, CheckBox3, Edit5, Edit4, CheckBox4,  CheckBox5};
    // Links neighbours from front to back, as setTabOrder needs for a chain: 15 entries give 14
    // links, and i + 1 stops the loop before it reads past the end.
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);

    // The two buttons differ only in the result exec() returns, which tells the caller whether to
    // read the values back.
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    platform::ui::connectGuarded(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    platform::ui::connectGuarded(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
}

// The pairs mirror those in options(). A new setting needs a line in both methods, or what the
// user sees and what is taken back drift apart.
void TOptionBox::setOptions(const Options& o)
{
    Edit1->setText(o.MP3Folder);
    Edit2->setText(o.TransDrive);
    CheckBox1->setChecked(o.isUseMP3Folder);
    CheckBox2->setChecked(o.isSaveLastTransDrive);
    CSpinEdit1->setValue(o.TransWait);
    Edit3->setText(o.ToolName);
    Edit4->setText(o.ToolPath);
    Edit5->setText(o.ToolOpt);
    CheckBox3->setChecked(o.isAutoTool);
    CheckBox4->setChecked(o.isWritePlaylist);
    CheckBox5->setChecked(o.isNumberNames);
    CheckBox6->setChecked(o.isReadID3v2);
}

// Starts from a default Options, not from the one given to setOptions, so a field without a line
// here would return with its default value.
Options TOptionBox::options()
{
    Options o;
    o.MP3Folder = Edit1->text();
    o.TransDrive = Edit2->text();
    o.isUseMP3Folder = CheckBox1->isChecked();
    o.isSaveLastTransDrive = CheckBox2->isChecked();
    o.TransWait = CSpinEdit1->value();
    o.ToolName = Edit3->text();
    // Taken as typed, with no test that the file exists; TForm1::Tool1Click makes that test on its
    // own path when it launches the tool.
    o.ToolPath = Edit4->text();
    o.ToolOpt = Edit5->text();
    o.isAutoTool = CheckBox3->isChecked();
    o.isWritePlaylist = CheckBox4->isChecked();
    o.isNumberNames = CheckBox5->isChecked();
    o.isReadID3v2 = CheckBox6->isChecked();
    return o;
}

// Backspace, the full stop and the digits pass; anything else is discarded.
void TOptionBox::CSpinEdit1KeyPress(QChar& key)
{
    // Only the ASCII digits lie in this range, so '7' passes while the full-width '７' does not.
    // The minus sign is dropped too, which keeps a negative number from being typed.
    const bool passes =
        key == QChar(8) || key == QLatin1Char('.') || (key >= QLatin1Char('0') && key <= QLatin1Char('9'));
    // A null character in the caller's variable stands for a discarded key; a key that passes is
    // left unchanged.
    if (!passes)
        key = QChar();
}

void TOptionBox::Button3Click()
{
    // Without a chosen folder, Edit1 keeps the text it had.
    platform::ui::FolderRequest request;
    request.title = QStringLiteral("ミュージックファイルフォルダを選択してください");
    if (const auto chosen = platform::ui::dialogHost().browseFolder(request))
        Edit1->setText(*chosen);
}

// Programs on Linux have no extension: the filter keeps its name, and any executable file can be
// chosen.
void TOptionBox::Button4Click()
{
    platform::ui::FileDialogRequest request;
    request.filter = QStringLiteral("プログラム(*.exe)|*");
    request.executablesOnly = true;
    // Browsing starts in the folder of the running program file, or of the path given to
    // Application::setExeName if there is one.
    request.initialDir = platform::fs::extractFileDir(platform::Application::exeName());
    // Both tests are needed: there may be no result, or a result with an empty list, on which
    // constFirst() must not be called. Of several files only the first is used.
    if (const auto chosen = platform::ui::dialogHost().openFiles(request); chosen && !chosen->isEmpty())
        Edit4->setText(chosen->constFirst());
}
