#include "transfer/destination/DestinationBar.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/ui/Colors.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/FormLayout.h"

DestinationBar::DestinationBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Panel1"));
    setFixedHeight(31);

    Label2 = platform::ui::placeLabel(this, QStringLiteral("Label2"), QStringLiteral("転送先"), 8, 8);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(48, 4, 273, 20);
    // Files dropped on the field go to the window's list; typed and pasted text still lands here.
    Edit1->setAcceptDrops(false);

    Button1 = new QPushButton(QStringLiteral("参照"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(328, 4, 49, 22);
    Button1->setToolTip(QStringLiteral("転送先を別の場所に切り替えまる"));
    Button1->setStatusTip(Button1->toolTip());

    // The caption the form was designed with, until the first folder is judged.
    Label3 = platform::ui::placeLabel(this, QStringLiteral("Label3"), QStringLiteral("種類：unknown  空き容量：0 byte"),
                                      400, 8);
    Label3->setFont(platform::ui::defaultFormFont());
    Label3->adjustSize();
    platform::ui::setPaletteColor(Label3, QPalette::WindowText, QColor(255, 0, 0));
}

void DestinationBar::showDriveStatus(const DriveStatus& status)
{
    Label3->setText(driveStatusCaption(status));
    platform::ui::setPaletteColor(Label3, QPalette::WindowText, QColor(driveKindColor(status.type)));
    requestLabelLayout();
}

void DestinationBar::requestLabelLayout()
{
    // Measuring a label's text costs more than adding a row, so a long drop sizes the label once,
    // when the event loop next runs, instead of after every file.
    if (m_layoutPending)
        return;
    m_layoutPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_layoutPending = false;
            Label3->adjustSize();
        },
        Qt::QueuedConnection);
}
