#pragma once

#include <functional>
#include <memory>

#include <QString>

#include "transfer/TransferServices.h"

class DestinationBar;
class TForm2;
class TrackRows;
struct Options;

// What every command of the destination works with: the folder field, the list, the settings, the
// progress dialog and the services, with the steps they share and the ways they report back to
// the window.
class CommandContext {
public:
    // How the commands report back: a run begins or ends, a sentence for the status bar, the tool
    // that the options ask for after a transfer.
    struct Reports {
        std::function<void(bool running)> runningChanged;
        std::function<void(const QString& sentence)> statusMessage;
        std::function<void()> toolRequested;
    };

    CommandContext(DestinationBar& bar, TrackRows& rows, Options& options, TForm2& progress,
                   std::shared_ptr<const TransferServices> services, Reports reports);

    DestinationBar& bar;
    TrackRows& rows;
    Options& options;
    TForm2& progress;
    const Reports reports;

    const TransferServices& services() const { return *m_services; }
    // The destination as the field holds it now.
    QString folder() const;

    // The destination folder where its entries really are (a link to it resolved); empty, with the
    // error said, when it is not there.
    QString existingDestination() const;
    bool isTopOfMedium(const QString& destination) const;
    // Finishes a reorder of destination that was cut short; its sentence for the status bar goes
    // to note. False, with the error said, when the files could not all be put back.
    bool finishCutShortRun(const QString& destination, QString& note) const;

private:
    std::shared_ptr<const TransferServices> m_services;
};

// The error box of the destination's commands.
void sayError(const QString& text);
