/*
 * Builds the window's menus, toolbar and speed buttons from one constant table, kMenus, and
 * switches part of them off and on around a transfer. Each row can hold a plain function pointer
 * made by run<>, which asks the window for the object owning the method and calls it there. The
 * two build methods walk the table, create and bind the Qt objects, and note the held ones in
 * m_listCommands and m_heldButtons. hold() reads those lists, so it reaches only what was built
 * before the call. Toolbar buttons stand in the order of kToolBar but take picture and handler
 * from their menu row.
 */
#include "app/CommandMap.h"

#include "app/Unit1.h"

#include <functional>
#include <initializer_list>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

#include "options/OptionsController.h"
#include "platform/ui/ErrorGuard.h"
#include "printing/PrintingController.h"
#include "resources/Images.h"
#include "tracklist/TrackListController.h"
#include "transfer/TransferController.h"

namespace {

// A command runs a handler of the feature that owns it (its controller, or one of the command
// objects the controller owns), found in the window when it runs.
using Handler = void (*)(TForm1&);

// Declared without a body on purpose: a handler whose class has no specialisation below fails the
// build instead of reaching a wrong object. A new owner class needs its own specialisation here.
template <class Owner>
Owner& ownerIn(TForm1& form);
// The specialisations name no template argument; Owner is deduced from the return type, so the
// return type alone decides which class's handlers each one serves.
template <>
TForm1& ownerIn(TForm1& form)
{
    return form;
}
template <>
TrackListController& ownerIn(TForm1& form)
{
    return form.trackList();
}
template <>
TransferController& ownerIn(TForm1& form)
{
    return form.transfer();
}
template <>
ListFileCommands& ownerIn(TForm1& form)
{
    return form.trackList().listFiles();
}
template <>
PlaylistCommands& ownerIn(TForm1& form)
{
    return form.trackList().playlists();
}
template <>
TransferCommand& ownerIn(TForm1& form)
{
    return form.transfer().transferCommand();
}
template <>
DestinationCheckCommand& ownerIn(TForm1& form)
{
    return form.transfer().checkCommand();
}
template <>
AutorunCommand& ownerIn(TForm1& form)
{
    return form.transfer().autorunCommand();
}
template <>
ReorderCommand& ownerIn(TForm1& form)
{
    return form.transfer().reorderCommand();
}
template <>
UpdateCommand& ownerIn(TForm1& form)
{
    return form.transfer().updateCommand();
}
template <>
OptionsController& ownerIn(TForm1& form)
{
    return form.options();
}
template <>
PrintingController& ownerIn(TForm1& form)
{
    return form.printing();
}

// Left undefined, so that only the form specialised below compiles: a non-const method that takes
// nothing and returns void.
template <class Method>
struct MethodOf;
// Owner is the class that declares the method. For an inherited method the pointer has the base
// class's type, and ownerIn would be asked for the base.
template <class Owner>
struct MethodOf<void (Owner::*)()> {
    using OwnerType = Owner;
};

// The handler method as a command's handler: run<&TransferCommand::T2Click>.
template <auto method>
void run(TForm1& form)
{
    (ownerIn<typename MethodOf<decltype(method)>::OwnerType>(form).*method)();
}

// The toolbar button of a command. The name must equal a name in kToolBar, or no button is made
// for it; picture, handler and hold flag come from the command itself.
struct Twin {
    const char* name = nullptr; // nullptr: none
    const char* hint = nullptr;
};

// A button on the panel given to buildSpeedButtons: left is its x position there, glyph the index
// handed to speedButtonGlyph.
struct SpeedButton {
    const char* name = nullptr; // nullptr: none
    const char* hint = nullptr;
    int left = 0;
    int glyph = 0;
};

// Rows of the tables fill these fields by position, so a new field belongs at the end, with a
// default. That is why rows write {}, {} for an absent twin and speed button before kHeld. A
// separator gives just its name and a null caption.
struct Command {
    const char* name;
    const char* caption; // nullptr: a separator
    const char* hint = nullptr;
    int image = -1;            // index of the picture; -1: none
    Handler handler = nullptr; // nullptr: the command is shown disabled
    Twin toolButton = {};
    SpeedButton speedButton = {};
    // Changes the list, starts a second transfer or deletes on the medium: off while a transfer runs.
    bool heldDuringTransfer = false;
    // A submenu of these commands in place of a handler.
    const Command* submenu = nullptr;
    // The pointer carries no length, so this must equal the array's: kSortMenu has four rows and
    // N17 passes 4. A smaller number drops the last items, a larger one reads past the array.
    int submenuSize = 0;
};

// The initializer_list does not own its rows. They live as long as kMenus because the table is
// brace-initialised at namespace scope, and the pointers from commandWithToolButton rely on that.
struct Menu {
    const char* name;
    const char* caption;
    std::initializer_list<Command> items;
};

// Gives the bare true at the end of a row a readable name.
constexpr bool kHeld = true;

// clang-format off
const Command kSortMenu[] = {
    {"N18", "ファイル名順(&N)", "リストの曲を、ファイル名の順に並べ替えます。（数字は数の大きさの順、かなは五十音順）", -1, run<&TrackListController::N18Click>, {}, {}, kHeld},
    {"N19", "フォルダ順(&F)", "リストの曲を、フォルダごとに、フォルダとファイル名の順に並べ替えます。", -1, run<&TrackListController::N19Click>, {}, {}, kHeld},
    {"N20", "アルバム・トラック順(&A)", "リストの曲を、タグのアーティスト名、アルバムタイトル、トラック番号、曲名の順に並べ替えます。（タグのない曲はそのあとにフォルダ順）", -1, run<&TrackListController::N20Click>, {}, {}, kHeld},
    {"N21", "逆順(&R)", "リストの曲の順番を、逆にします。", -1, run<&TrackListController::N21Click>, {}, {}, kHeld},
};

// Rows appear on screen in this order. The first string of each becomes a Qt object name, and the
// Tool1 row is looked up by it later, so renaming that row leaves form->Tool1 null.
const Menu kMenus[] = {
    {"F1", "ファイル操作(&F)", {
        {"MP31", "MP3ファイルをリストに追加する(&A)...", "MP3ファイルを転送リストに追加します。", 3, run<&TrackListController::MP31Click>,
         {"ToolButton5", "MP3ファイルをリストに追加する"}, {}, kHeld},
        {"D1", "MP3ファイルをリストから消す(&D)", "リスト中で選択されているMP3ファイルを、リストから消します。", 6, run<&TrackListController::D1Click>,
         {"ToolButton8", "MP3ファイルをリストから消す"}, {}, kHeld},
        {"N3", nullptr},
        {"C1", "リストを全て消去する(&C)", "リストに登録されているMP3ファイルを、リストから全て消します。（HDD中にあるファイルが消えてしまうわけではありません）", 0, run<&ListFileCommands::C1Click>,
         {"ToolButton1", "リストを全て消去する"}, {}, kHeld},
        {"N1", nullptr},
        {"U1", "順番を１つ上にする(&U)", "リスト中で選択されているMP3ファイルの順番を１つ上に移動します。", 4, run<&TrackListController::U1Click>,
         {"ToolButton6", "順番を１つ上にする"}, {}, kHeld},
        {"L1", "順番を１つ下にする(&L)", "リスト中で選択されているMP3ファイルの順番を１つ下に移動します。", 5, run<&TrackListController::L1Click>,
         {"ToolButton7", "順番を１つ下にする"}, {}, kHeld},
        {"N17", "リストを並べ替える(&O)", "リストの曲を、ファイル名、フォルダ、タグの順などに一度に並べ替えます。", -1, nullptr,
         {}, {}, kHeld, kSortMenu, 4},
        {"N22", "並べ替えを元に戻す(&B)", "最後の並べ替えの前の順番に戻します。", -1, run<&TrackListController::N22Click>,
         {}, {}, kHeld},
        {"N2", nullptr},
        {"T2", "リストのファイルを転送する(&T)", "リストにあるMP3ファイルを、転送先に全て転送します。", 7, run<&TransferCommand::T2Click>,
         {"ToolButton10", "リストのファイルを転送する"}, {}, kHeld},
        {"N4", nullptr},
        {"R1", "リストを読み込む(&R)", "現在のリストは破棄され、ファイルから保存されたリストを読み込みます。", 1, run<&ListFileCommands::R1Click>,
         {"ToolButton2", "リストを読み込む"}, {}, kHeld},
        {"R2", "プレイリストを読み込む...", "現在のリストは破棄され、ほかのプレーヤーのプレイリスト（M3U、M3U8、PLS、XSPF）の曲を読み込みます。", -1, run<&PlaylistCommands::R2Click>,
         {}, {}, kHeld},
        {"S1", "リストに名前をつけて保存する(&S)", "現在のリストを、ファイルに名前をつけて保存します。", 2, run<&ListFileCommands::S1Click>,
         {"ToolButton3", "リストに名前をつけて保存する"}},
        {"S2", "プレイリストとして保存...", "現在のリストを、ほかのプレーヤーで使えるプレイリスト（M3U8、M3U）として保存します。", -1, run<&PlaylistCommands::S2Click>},
        {"N8", nullptr},
        {"P2", "リストを印刷する(&P)...", "曲目のリストを印刷するダイアログを開きます。", 14, run<&PrintingController::P2Click>,
         {"ToolButton16", "リストを印刷する"}},
        {"N12", nullptr},
        {"X1", "終了する(&X)", "ノルヴァを終了します。", -1, run<&TForm1::X1Click>},
    }},
    {"D2", "転送先操作(&D)", {
        {"C2", "転送先を変更する(&C)...", "転送先を別の場所に切り替えます。", -1, run<&TransferController::Button1Click>},
        {"O1", "エクスプローラで開く(&O)", "エクスプローラを起動して、転送先の様子を一覧することが出来ます。", 12, run<&OptionsController::O1Click>,
         {}, {"SpeedButton2", "エクスプローラで転送先を開く", 824, 1}},
        {"N5", nullptr},
        {"MP3D1", "MP3ファイルを確認する(&D)...", "転送先にあるMP3ファイルを表示し、演奏順を確認したり、削除したりするダイアログを開きます。", 11, run<&DestinationCheckCommand::MP3D1Click>,
         {}, {"SpeedButton1", "転送先にあるMP3ファイルを確認する", 792, 0}, kHeld},
        {"N15", "転送先をリストの順に並べ直す", "転送先のMP3ファイルを、コピーし直さずにリストの順に並べ直します。", -1, run<&ReorderCommand::N15Click>,
         {}, {}, kHeld},
        {"N16", "転送先をリストに合わせる", "足りない曲だけをコピーし、リストにない曲を確かめて削除し、転送先をリストの順に並べ直します。", -1, run<&UpdateCommand::N16Click>,
         {}, {}, kHeld},
        {"N11", nullptr},
        {"Tool1", "Toolを起動する", "オプションで登録されたツールを起動します。", -1, run<&OptionsController::Tool1Click>},
        {"N13", nullptr},
        {"N14", "自動起動を設定する", "このメディアがPCにセットされたときにノルヴァが自動起動するように設定する。", -1, run<&AutorunCommand::N14Click>},
    }},
    {"T1", "ツール(&T)", {
        {"N31", "ミュージックファイルフォルダを開く(&3)", "オプションで登録したミュージックファイルのあるフォルダを開きます。", -1, run<&OptionsController::N31Click>},
        {"E1", "マイドキュメントを開く(&E)", "マイドキュメントをエクスプローラで開きます。", -1, run<&OptionsController::E1Click>},
        {"N7", nullptr},
        {"M1", "選択されている曲を演奏する(&M)", "リストで選択されている曲を、関連づけられているツールで演奏します。", 8, run<&TrackListController::M1Click>,
         {"ToolButton12", "選択されている曲を演奏する"}},
        {"P1", "全ての曲をリスト順に演奏する(&P)", "リストに登録された全ての曲を、リストの順に演奏します。", 9, run<&ListFileCommands::P1Click>,
         {"ToolButton13", "全ての曲をリスト順に演奏する"}},
        {"N6", nullptr},
        {"O2", "オプション設定(&O)...", "ノルヴァの設定をします。", 13, run<&OptionsController::O2Click>},
    }},
    {"H1", "ヘルプ(&H)", {
        {"H2", "取扱説明書を開く(&C)", "取扱説明書を開きます。", 10, run<&OptionsController::H2Click>,
         {"ToolButton15", "取扱説明書を開く"}},
        {"N9", nullptr},
        {"N10", "バージョン情報(&A)", "バージョン情報を表示する", -1, run<&OptionsController::N10Click>},
    }},
};

// The toolbar from left to right: buttons named by their command's twin, and separators.
struct ToolBarSlot {
    // For a button, the toolButton name of a row in kMenus; for a separator, just its object name.
    const char* name;
    bool separator;
};
// Position follows the order of entries, not the numbers: ToolButton16 and ToolButton17 stand
// between ToolButton4 and ToolButton5.
const ToolBarSlot kToolBar[] = {
    {"ToolButton1", false}, {"ToolButton2", false}, {"ToolButton3", false}, {"ToolButton4", true},
    {"ToolButton16", false}, {"ToolButton17", true}, {"ToolButton5", false}, {"ToolButton6", false},
    {"ToolButton7", false}, {"ToolButton8", false}, {"ToolButton9", true}, {"ToolButton10", false},
    {"ToolButton11", true}, {"ToolButton12", false}, {"ToolButton13", false}, {"ToolButton14", true},
    {"ToolButton15", false},
};
// clang-format on

const Command* commandWithToolButton(const char* name)
{
    // Looks at the rows directly in the menus, not inside submenus, so a twin given to a row of
    // kSortMenu would not be found.
    for (const Menu& menu : kMenus) {
        for (const Command& command : menu.items) {
            if (command.toolButton.name && qstrcmp(command.toolButton.name, name) == 0)
                return &command;
        }
    }
    // The caller then adds a separator in place of the button.
    return nullptr;
}

void bind(QAction* action, TForm1* form, Handler handler)
{
    // An action switched off here also stays off after a transfer, since hold() records only
    // actions that were enabled.
    if (!handler) {
        action->setEnabled(false);
        return;
    }
    // The owner is looked up at each trigger, not now, so the menus can be built before the
    // controllers exist.
    platform::ui::connectGuarded(action, &QAction::triggered, form, [form, handler] { handler(*form); });
}

} // namespace

// Keeps a reference and touches nothing in the window yet; the window must outlive the map.
CommandMap::CommandMap(TForm1& form) : m_form(form)
{
}

// Calls have to alternate. A second hold(true) would clear the record while the actions are
// already off, and the next hold(false) would find nothing to switch on again.
void CommandMap::hold(bool active)
{
    if (active) {
        m_heldCommands.clear();
        // A menu item and its toolbar twin are two separate actions and both are in this list.
        // as_const keeps the loop from detaching the shared QList.
        for (QAction* action : std::as_const(m_listCommands)) {
            // An action that was off before the run is not recorded, so the end of the run does
            // not switch it on.
            if (action->isEnabled()) {
                action->setEnabled(false);
                m_heldCommands << action;
            }
        }
    } else {
        for (QAction* action : std::as_const(m_heldCommands))
            action->setEnabled(true);
        m_heldCommands.clear();
    }
    // Buttons need no record of their earlier state: only those with a handler are in this list,
    // and they simply follow the flag.
    for (QWidget* button : std::as_const(m_heldButtons))
        button->setEnabled(!active);
}

// Meant to run once per window: each call appends another set of menus, another toolbar and
// further entries in m_listCommands.
void CommandMap::buildMenusAndToolBar()
{
    TForm1* form = &m_form;
    // A command becomes a menu item, or a submenu of its own commands.
    std::function<void(QMenu*, const Command&)> addCommand = [&](QMenu* menu, const Command& item) {
        // For a submenu neither handler nor image is read. N17 has a null handler, but never
        // reaches bind and so is not disabled by it.
        if (item.submenu) {
            QMenu* sub = menu->addMenu(QString::fromUtf8(item.caption));
            sub->setObjectName(QString::fromUtf8(item.name));
            sub->menuAction()->setObjectName(QString::fromUtf8(item.name));
            sub->menuAction()->setStatusTip(QString::fromUtf8(item.hint));
            // The submenu's own action is held as well as its items: for N17 that makes five
            // entries, one for the submenu and four for the sort orders.
            if (item.heldDuringTransfer)
                m_listCommands << sub->menuAction();
            for (int i = 0; i < item.submenuSize; ++i)
                addCommand(sub, item.submenu[i]);
            return;
        }
        QAction* action = item.caption ? menu->addAction(QString::fromUtf8(item.caption)) : menu->addSeparator();
        // The menu created the action as its own child. The window becomes the parent and deletes
        // it, while the action stays in the menu.
        action->setParent(form);
        action->setObjectName(QString::fromUtf8(item.name));
        // A separator ends here with just its name; it has no hint, picture or handler to set.
        if (!item.caption)
            return;
        action->setStatusTip(QString::fromUtf8(item.hint));
        if (item.image >= 0)
            action->setIcon(commandImage(item.image));
        bind(action, form, item.handler);
        if (item.heldDuringTransfer)
            m_listCommands << action;
    };
    for (const Menu& menuDef : kMenus) {
        QMenu* menu = form->menuBar()->addMenu(QString::fromUtf8(menuDef.caption));
        menu->setObjectName(QString::fromUtf8(menuDef.name));
        // A separator stays even beside a hidden item (the tool item is hidden without a tool).
        menu->setSeparatorsCollapsible(false);
        menu->menuAction()->setObjectName(QString::fromUtf8(menuDef.name));
        for (const Command& item : menuDef.items)
            addCommand(menu, item);
    }
    // Must follow the loop above, which creates the action.
    form->Tool1 = form->findChild<QAction*>(QStringLiteral("Tool1"));

    QToolBar* ToolBar1 = form->ToolBar1 = form->addToolBar(QString());
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setIconSize(QSize(16, 16));
    ToolBar1->setFixedHeight(29);
    ToolBar1->setContextMenuPolicy(Qt::PreventContextMenu);
    for (const ToolBarSlot& slot : kToolBar) {
        const Command* command = slot.separator ? nullptr : commandWithToolButton(slot.name);
        // The image is not tested for -1 here, so a command with a toolbar twin needs a picture;
        // each such row in kMenus has one.
        QAction* action =
            command ? ToolBar1->addAction(commandImage(command->image), QString()) : ToolBar1->addSeparator();
        action->setObjectName(QString::fromUtf8(slot.name));
        if (!command)
            continue;
        // The twin's shorter hint serves as both tool tip and status tip, unlike the menu item,
        // which shows the long hint.
        const QString hint = QString::fromUtf8(command->toolButton.hint);
        action->setToolTip(hint);
        action->setStatusTip(hint);
        // The bar creates the button widget when the action is added, so its size can be set only
        // now.
        ToolBar1->widgetForAction(action)->setFixedSize(23, 22);
        // This action is not the menu's, so it has to be bound and entered for holding on its own.
        bind(action, form, command->handler);
        if (command->heldDuringTransfer)
            m_listCommands << action;
    }
}

// Walks the same table but needs nothing from buildMenusAndToolBar, as it creates its own widgets.
// Like the toolbar lookup, it does not enter submenus.
void CommandMap::buildSpeedButtons(QWidget* panel)
{
    TForm1* form = &m_form;
    for (const Menu& menu : kMenus) {
        for (const Command& command : menu.items) {
            const SpeedButton& def = command.speedButton;
            if (!def.name)
                continue;
            auto* button = new QToolButton(panel);
            button->setObjectName(QString::fromUtf8(def.name));
            // Every button shares the top edge 4 and the size 23 by 22. SpeedButton1 starts at 792
            // and ends before 815, which leaves 9 pixels to SpeedButton2 at 824.
            button->setGeometry(def.left, 4, 23, 22);
            button->setAutoRaise(true);
            // A speed button never takes the focus, as on the original platform.
            button->setFocusPolicy(Qt::NoFocus);
            button->setIcon(speedButtonGlyph(def.glyph));
            button->setIconSize(QSize(16, 16));
            button->setToolTip(QString::fromUtf8(def.hint));
            button->setStatusTip(button->toolTip());
            if (command.handler) {
                const Handler handler = command.handler;
                // The click calls the handler directly and not through the menu's action, so
                // disabling that action would not stop it. Hence the separate list of held
                // buttons.
                platform::ui::connectGuarded(button, &QToolButton::clicked, form, [form, handler] { handler(*form); });
                if (command.heldDuringTransfer)
                    m_heldButtons << button;
            } else {
                button->setEnabled(false);
            }
        }
    }
    // Found by object name once all rows are done, since the table lists SpeedButton2 before
    // SpeedButton1.
    form->SpeedButton1 = panel->findChild<QToolButton*>(QStringLiteral("SpeedButton1"));
    form->SpeedButton2 = panel->findChild<QToolButton*>(QStringLiteral("SpeedButton2"));
}
