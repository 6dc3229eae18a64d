#pragma once

#include <QDialog>
#include <QFont>

#include "printing/ColorSwatch.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

struct PrintSettings;
namespace platform::ui {
class SpinEdit;
}

// The print settings dialog. Its controls are the only store of the print settings for the run:
// they are loaded from the settings file when the dialog is created and read back at close.
class TOKBottomDlg : public QDialog {
    Q_OBJECT
public:
    explicit TOKBottomDlg(QWidget* parent = nullptr);

    QGroupBox* GroupBox1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    ColorSwatch* Panel1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QPushButton* Button1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    ColorSwatch* Panel2 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    platform::ui::SpinEdit* CSpinEdit1 = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    void FormCreate();
    void Button1Click();
    void Button2Click();
    void Button3Click();

    // The controls are the store: these convert to and from the settings value.
    PrintSettings settings() const;
    void setSettings(const PrintSettings& settings);

protected:
    // The dialog stands in the middle of the screen, wherever the main window is.
    void showEvent(QShowEvent* event) override;

private:
    QGroupBox* buildGroup(const char* name, const QString& caption, int top, QLineEdit*& nameEdit, ColorSwatch*& swatch,
                          QLineEdit*& sizeEdit, QPushButton*& change, int firstLabel);
    void changeFont(QLineEdit* nameEdit, ColorSwatch* swatch, QLineEdit* sizeEdit);

    QFont m_fontDialogFont;
};

extern TOKBottomDlg* OKBottomDlg;
