#pragma once

#include <exception>

#include <QByteArray>
#include <QString>

namespace platform {

// The error a failing platform call raises. Its message is the platform's own Japanese text, shown
// as it stands in the standard error box.
class Exception : public std::exception {
public:
    explicit Exception(QString message);
    const QString& message() const { return m_message; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// A file could not be opened for reading.
class FileOpenError : public Exception {
public:
    explicit FileOpenError(const QString& path);
};

// A file could not be created or emptied for writing.
class FileCreateError : public Exception {
public:
    explicit FileCreateError(const QString& path);
};

// A file could not be written (the settings file, typically).
class WriteError : public Exception {
public:
    explicit WriteError(const QString& path);
};

// A text that should have been an integer was not.
class ConvertError : public Exception {
public:
    explicit ConvertError(const QString& text);
};

// No usable printer, or the printer refused to start a document.
class PrinterError : public Exception {
public:
    PrinterError();
};

} // namespace platform
