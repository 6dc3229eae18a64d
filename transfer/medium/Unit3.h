#pragma once

#include <QByteArray>
#include <QDialog>
#include <QList>

class QLabel;
class QListWidget;
class QPushButton;

namespace platform::fs {
struct DirectoryListing;
}

// The destination check dialog: the MP3 files in the destination folder in the medium's own
// order, their number, and deleting all of them or the selected one. Label1 shows the folder.
class TForm3 : public QDialog {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QPushButton* Button1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;

    // The folder every listing and deletion works on, shown in Label1; set before each showing.
    void setFolder(const QString& folder);
    const QString& folder() const { return m_folder; }
    // Whether a delete removed anything since the folder was set.
    bool deletedAny() const { return m_deletedAny; }

    void FormActivate();
    void Button2Click();
    void Button3Click();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Lists the folder again; the entry named selected (bytes) stays selected if it is still there.
    void listFolder(const QByteArray& selected);
    // Lists the folder when the dialog becomes active again, keeping the rows if nothing changed.
    void relistFolder();
    void showListing(const platform::fs::DirectoryListing& listing, const QByteArray& selected);
    void showCount(int listingError);
    QByteArray selectedName() const;
    QByteArray folderBytes() const;

    QString m_folder;
    bool m_deletedAny = false;
    QList<QByteArray> m_names; // each row's name as the file system holds it: bytes
};

extern TForm3* Form3;
