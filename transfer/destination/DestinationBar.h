#pragma once

#include <QWidget>

#include "transfer/destination/DriveStatus.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The bar along the foot of the window: 転送先 (Label2), the folder field (Edit1), 参照 (Button1)
// and the drive status (Label3). The window puts its speed buttons at the right end.
class DestinationBar : public QWidget {
    Q_OBJECT
public:
    explicit DestinationBar(QWidget* parent);

    QLabel* Label2 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* Button1 = nullptr;
    QLabel* Label3 = nullptr;

    void showDriveStatus(const DriveStatus& status);

private:
    // The label sized to its text once the event loop is reached after a change.
    void requestLabelLayout();

    bool m_layoutPending = false;
};
