// The settings file: read at start-up, written when the main window closes.
#include "app/Unit1.h"

#include <QAction>
#include <QLineEdit>

#include "app/ProgramFolder.h"
#include "platform/Exception.h"
#include "platform/fs/FileInfo.h"
#include "platform/fs/IniFile.h"
#include "platform/text/Numbers.h"
#include "platform/ui/SpinEdit.h"
#include "printing/UPrint.h"

namespace {

const QString kForm = QStringLiteral("Form");
const QString kOption = QStringLiteral("Option");
const QString kPrinter = QStringLiteral("Printer");

QString settingsFile()
{
    return programCompanionFile(QStringLiteral(".ini"));
}

} // namespace

void TForm1::LoadSettings()
{
    const platform::fs::IniFile ini(settingsFile());
    // Applied as read, with no test that the window lands on a screen.
    move(x(), ini.readInteger(kForm, QStringLiteral("Top"), 0));
    move(ini.readInteger(kForm, QStringLiteral("Left"), 0), y());
    resize(ini.readInteger(kForm, QStringLiteral("Width"), 870), height());
    resize(width(), ini.readInteger(kForm, QStringLiteral("Height"), 640));

    MP3Folder = ini.readString(kOption, QStringLiteral("MP3Folder"), QString());
    TransDrive = ini.readString(kOption, QStringLiteral("TransDrive"), QString());
    isUseMP3Folder = ini.readBool(kOption, QStringLiteral("isUseMP3Folder"), true);
    isSaveLastTransDrive = ini.readBool(kOption, QStringLiteral("isSaveLastTransDrive"), true);
    TransWait = ini.readInteger(kOption, QStringLiteral("TransWait"), 100);
    ToolName = ini.readString(kOption, QStringLiteral("ToolName"), QString());
    ToolPath = ini.readString(kOption, QStringLiteral("ToolPath"), QString());
    ToolOpt = ini.readString(kOption, QStringLiteral("ToolOpt"), QString());
    isAutoTool = ini.readBool(kOption, QStringLiteral("isAutoTool"), false);

    Edit1->setText(TransDrive);
    applyToolMenuRule();
}

void TForm1::SaveSettings()
{
    platform::fs::IniFile ini(settingsFile());
    // Written in the terms they are read back in: the frame's position (move) and the window's
    // size (resize), so that the window does not creep by its title bar at every start.
    QPoint position = pos();
    QSize size = this->size();
    if (isMinimized() && normalGeometry().isValid()) {
        position = normalGeometry().topLeft() - (geometry().topLeft() - pos());
        size = normalGeometry().size();
    }
    ini.writeInteger(kForm, QStringLiteral("Top"), position.y());
    ini.writeInteger(kForm, QStringLiteral("Left"), position.x());
    ini.writeInteger(kForm, QStringLiteral("Width"), size.width());
    ini.writeInteger(kForm, QStringLiteral("Height"), size.height());

    ini.writeString(kOption, QStringLiteral("MP3Folder"), MP3Folder);
    ini.writeString(kOption, QStringLiteral("TransDrive"), TransDrive);
    ini.writeBool(kOption, QStringLiteral("isUseMP3Folder"), isUseMP3Folder);
    ini.writeBool(kOption, QStringLiteral("isSaveLastTransDrive"), isSaveLastTransDrive);
    ini.writeInteger(kOption, QStringLiteral("TransWait"), TransWait);
    ini.writeString(kOption, QStringLiteral("ToolName"), ToolName);
    ini.writeString(kOption, QStringLiteral("ToolPath"), ToolPath);
    ini.writeString(kOption, QStringLiteral("ToolOpt"), ToolOpt);
    ini.writeBool(kOption, QStringLiteral("isAutoTool"), isAutoTool);

    if (OKBottomDlg) {
        ini.writeString(kPrinter, QStringLiteral("TitleFont"), OKBottomDlg->Edit1->text());
        ini.writeString(kPrinter, QStringLiteral("TitleSize"), OKBottomDlg->Edit2->text());
        ini.writeInteger(kPrinter, QStringLiteral("TitleColor"), OKBottomDlg->Panel1->color());
        ini.writeString(kPrinter, QStringLiteral("ListFont"), OKBottomDlg->Edit3->text());
        ini.writeString(kPrinter, QStringLiteral("ListSize"), OKBottomDlg->Edit4->text());
        ini.writeInteger(kPrinter, QStringLiteral("ListColor"), OKBottomDlg->Panel2->color());
        const QString marginText = OKBottomDlg->CSpinEdit1->text();
        const auto margin = platform::text::toInt32(marginText);
        if (!margin) {
            // Everything before the margin reaches the file; the conversion error then ends the close.
            ini.updateFile();
            throw platform::ConvertError(marginText);
        }
        ini.writeInteger(kPrinter, QStringLiteral("margin"), *margin);
    }
    ini.updateFile();
}

void TForm1::applyToolMenuRule()
{
    if (platform::fs::fileExists(ToolPath)) {
        Tool1->setText(ToolName + QStringLiteral("を起動する"));
        Tool1->setEnabled(true);
        Tool1->setVisible(true);
    } else {
        Tool1->setText(QStringLiteral("Toolを起動する"));
        Tool1->setEnabled(false);
        Tool1->setVisible(false);
    }
}
