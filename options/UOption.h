#pragma once

#include <QDialog>

#include "options/Options.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform::ui {
class SpinEdit;
}

// The options dialog for the nine settings. It holds nothing of its own: the main window fills it
// before each showing and takes the values back only when the user confirms.
class TOptionBox : public QDialog {
    Q_OBJECT
public:
    explicit TOptionBox(QWidget* parent = nullptr);

    QLineEdit* Edit1 = nullptr;
    QPushButton* Button3 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    platform::ui::SpinEdit* CSpinEdit1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QPushButton* Button4 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QCheckBox* CheckBox4 = nullptr; // ours: a playlist written into the destination
    QCheckBox* CheckBox5 = nullptr; // ours: numbered names on the medium
    QCheckBox* CheckBox6 = nullptr; // ours: ID3v2 tags read too
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;

    // The controls against the settings, each pair in the fixed order.
    void setOptions(const Options& options);
    Options options();

    void CSpinEdit1KeyPress(QChar& key);
    void Button3Click();
    void Button4Click();
};

extern TOptionBox* OptionBox;
