// The command map: every menu item and toolbar button with its caption, hint, image and handler.
#include "app/Unit1.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "app/Images.h"
#include "platform/ui/ErrorGuard.h"
#include "tracklist/TrackRows.h"

namespace {

using Handler = void (TForm1::*)();

// Fields are filled by position and have no defaults, so a separator row spells out the null hint,
// -1 and null handler.
struct MenuCommand {
    const char* name;
    const char* caption; // nullptr: a separator
    const char* hint;
    int image;           // -1: none
    Handler handler;     // nullptr: built with a later part of the program, disabled until then
};

// One menu of the menu bar with its rows; the rows live as long as the constant table that holds
// them.
struct MenuDef {
    const char* name;
    const char* caption;
    std::initializer_list<MenuCommand> items;
};

// One toolbar entry. Here a null hint marks the separator, not a null caption. Picture and handler
// are stated again instead of being taken from the menu row, so a change to a command has to be
// made in both tables.
struct ToolCommand {
    const char* name;
    const char* hint; // nullptr: a separator
    int image;
    Handler handler;
};

// The first string of a row becomes the action's object name, by which kListCommands and the Tool1
// lookup find it. Names have to stay unique among the actions, because findChild returns a single
// match.
const MenuDef kMenus[] = {
    {"F1", "ファイル操作(&F)", {
        {"MP31", "MP3ファイルをリストに追加する(&A)...", "MP3ファイルを転送リストに追加します。", 3, &TForm1::MP31Click},
        {"D1", "MP3ファイルをリストから消す(&D)", "リスト中で選択されているMP3ファイルを、リストから消します。", 6, &TForm1::D1Click},
        {"N3", nullptr, nullptr, -1, nullptr},
        {"C1", "リストを全て消去する(&C)", "リストに登録されているMP3ファイルを、リストから全て消します。（HDD中にあるファイルが消えてしまうわけではありません）", 0, nullptr},
        {"N1", nullptr, nullptr, -1, nullptr},
        {"U1", "順番を１つ上にする(&U)", "リスト中で選択されているMP3ファイルの順番を１つ上に移動します。", 4, &TForm1::U1Click},
        {"L1", "順番を１つ下にする(&L)", "リスト中で選択されているMP3ファイルの順番を１つ下に移動します。", 5, &TForm1::L1Click},
        {"N2", nullptr, nullptr, -1, nullptr},
        {"T2", "リストのファイルを転送する(&T)", "リストにあるMP3ファイルを、転送先に全て転送します。", 7, &TForm1::T2Click},
        {"N4", nullptr, nullptr, -1, nullptr},
        {"R1", "リストを読み込む(&R)", "現在のリストは破棄され、ファイルから保存されたリストを読み込みます。", 1, nullptr},
        {"S1", "リストに名前をつけて保存する(&S)", "現在のリストを、ファイルに名前をつけて保存します。", 2, nullptr},
        {"N8", nullptr, nullptr, -1, nullptr},
        {"P2", "リストを印刷する(&P)...", "曲目のリストを印刷するダイアログを開きます。", 14, nullptr},
        {"N12", nullptr, nullptr, -1, nullptr},
        {"X1", "終了する(&X)", "ノルヴァを終了します。", -1, &TForm1::X1Click},
    }},
    {"D2", "転送先操作(&D)", {
        {"C2", "転送先を変更する(&C)...", "転送先を別の場所に切り替えます。", -1, &TForm1::Button1Click},
        {"O1", "エクスプローラで開く(&O)", "エクスプローラを起動して、転送先の様子を一覧することが出来ます。", 12, nullptr},
        {"N5", nullptr, nullptr, -1, nullptr},
        {"MP3D1", "MP3ファイルを確認する(&D)...", "転送先にあるMP3ファイルを表示し、演奏順を確認したり、削除したりするダイアログを開きます。", 11, nullptr},
        {"N11", nullptr, nullptr, -1, nullptr},
        {"Tool1", "Toolを起動する", "オプションで登録されたツールを起動します。", -1, &TForm1::Tool1Click},
        {"N13", nullptr, nullptr, -1, nullptr},
        {"N14", "自動起動を設定する", "このメディアがPCにセットされたときにノルヴァが自動起動するように設定する。", -1, nullptr},
    }},
    {"T1", "ツール(&T)", {
        {"N31", "ミュージックファイルフォルダを開く(&3)", "オプションで登録したミュージックファイルのあるフォルダを開きます。", -1, nullptr},
        {"E1", "マイドキュメントを開く(&E)", "マイドキュメントをエクスプローラで開きます。", -1, nullptr},
        {"N7", nullptr, nullptr, -1, nullptr},
        {"M1", "選択されている曲を演奏する(&M)", "リストで選択されている曲を、関連づけられているツールで演奏します。", 8, &TForm1::M1Click},
        {"P1", "全ての曲をリスト順に演奏する(&P)", "リストに登録された全ての曲を、リストの順に演奏します。", 9, nullptr},
        {"N6", nullptr, nullptr, -1, nullptr},
        {"O2", "オプション設定(&O)...", "ノルヴァの設定をします。", 13, nullptr},
    }},
    {"H1", "ヘルプ(&H)", {
        {"H2", "取扱説明書を開く(&C)", "取扱説明書を開きます。", 10, nullptr},
        {"N9", nullptr, nullptr, -1, nullptr},
        {"N10", "バージョン情報(&A)", "バージョン情報を表示する", -1, nullptr},
    }},
};

// Entries stand from left to right as on the bar; the numbers in the names do not give the order.
const ToolCommand kToolButtons[] = {
    {"ToolButton1", "リストを全て消去する", 0, nullptr},
    {"ToolButton2", "リストを読み込む", 1, nullptr},
    {"ToolButton3", "リストに名前をつけて保存する", 2, nullptr},
    {"ToolButton4", nullptr, -1, nullptr},
    {"ToolButton16", "リストを印刷する", 14, nullptr},
    {"ToolButton17", nullptr, -1, nullptr},
    {"ToolButton5", "MP3ファイルをリストに追加する", 3, &TForm1::MP31Click},
    {"ToolButton6", "順番を１つ上にする", 4, &TForm1::U1Click},
    {"ToolButton7", "順番を１つ下にする", 5, &TForm1::L1Click},
    {"ToolButton8", "MP3ファイルをリストから消す", 6, &TForm1::D1Click},
    {"ToolButton9", nullptr, -1, nullptr},
    {"ToolButton10", "リストのファイルを転送する", 7, &TForm1::T2Click},
    {"ToolButton11", nullptr, -1, nullptr},
    {"ToolButton12", "選択されている曲を演奏する", 8, &TForm1::M1Click},
    {"ToolButton13", "全ての曲をリスト順に演奏する", 9, nullptr},
    {"ToolButton14", nullptr, -1, nullptr},
    {"ToolButton15", "取扱説明書を開く", 10, nullptr},
};

// Connects an action to a method of the window, for menu items and toolbar buttons alike.
void bind(QAction* action, TForm1* form, Handler handler)
{
    // Without a handler the action is visible but off, and setTransferActive leaves it off, since
    // it records only enabled actions.
    if (!handler) {
        action->setEnabled(false);
        return;
    }
    // The window is the context object, so Qt drops the connection when the window is destroyed.
    // The lambda takes no parameter, which discards the checked flag of triggered.
    QObject::connect(action, &QAction::triggered, form, [form, handler] {
        platform::ui::guarded([&] { (form->*handler)(); });
    });
}

// The commands a running transfer holds back: everything that changes the list, and the transfer.
const char* const kListCommands[] = {
    "MP31", "D1", "C1", "U1", "L1", "T2", "R1", "ToolButton1", "ToolButton2", "ToolButton5",
    "ToolButton6", "ToolButton7", "ToolButton8", "ToolButton10",
};

} // namespace

// Switches the flag, the editing of the rows and the commands together. Calls have to alternate: a
// second call with true would clear the record while the actions are already off, and they would
// not come back on.
void TForm1::setTransferActive(bool active)
{
    m_transferActive = active;
    Rows->setEditable(!active);
    if (active) {
        m_heldCommands.clear();
        for (const char* name : kListCommands) {
            // Looked up by name at every start of a run. The search is recursive, so it also finds
            // toolbar actions, whose parent is the toolbar. A name that is not found is skipped.
            QAction* action = findChild<QAction*>(QString::fromLatin1(name));
            // Of the 14 names, C1, R1, ToolButton1 and ToolButton2 have no handler and are off
            // from the start, so at most 10 actions are recorded and switched on again afterwards.
            if (action && action->isEnabled()) {
                action->setEnabled(false);
                m_heldCommands << action;
            }
        }
    } else {
        for (QAction* action : m_heldCommands)
            action->setEnabled(true);
        m_heldCommands.clear();
    }
}

// Has to run before the first setTransferActive, which finds the actions by the names given here.
// Each call adds a full set of menus and a toolbar, so it is made for one call per window.
void TForm1::buildCommands()
{
    for (const MenuDef& menuDef : kMenus) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(menuDef.caption));
        menu->setObjectName(QString::fromUtf8(menuDef.name));
        // Menu and menu action get the same name, so either can be found by it, depending on the
        // type asked for.
        menu->menuAction()->setObjectName(QString::fromUtf8(menuDef.name));
        for (const MenuCommand& item : menuDef.items) {
            QAction* action = item.caption ? menu->addAction(QString::fromUtf8(item.caption)) : menu->addSeparator();
            // Moves ownership from the menu to the window; the menu goes on showing the action.
            action->setParent(this);
            action->setObjectName(QString::fromUtf8(item.name));
            if (!item.caption)
                continue;
            action->setStatusTip(QString::fromUtf8(item.hint));
            // Picture 0 is a valid index, used by C1, so the test is for -1 and not for zero.
            if (item.image >= 0)
                action->setIcon(commandImage(item.image));
            bind(action, this, item.handler);
        }
    }
    // Only valid after the loop above has created the item.
    Tool1 = findChild<QAction*>(QStringLiteral("Tool1"));

    ToolBar1 = addToolBar(QString());
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setIconSize(QSize(16, 16));
    ToolBar1->setFixedHeight(29);
    ToolBar1->setContextMenuPolicy(Qt::PreventContextMenu);
    for (const ToolCommand& button : kToolButtons) {
        QAction* action = button.hint ? ToolBar1->addAction(commandImage(button.image), QString()) : ToolBar1->addSeparator();
        action->setObjectName(QString::fromUtf8(button.name));
        if (!button.hint)
            continue;
        const QString hint = QString::fromUtf8(button.hint);
        action->setToolTip(hint);
        action->setStatusTip(hint);
        // The button widget exists once addAction has returned, not before.
        ToolBar1->widgetForAction(action)->setFixedSize(23, 22);
        // The button has its own action beside the menu's, which is why kListCommands names both,
        // such as T2 and ToolButton10.
        bind(action, this, button.handler);
    }
}
