#pragma once

#include <cstddef>
#include <cstdint>

#include <QByteArray>
#include <QString>

// The input as bytes, and a file holding it for the readers that take a path.
inline QByteArray fuzzBytes(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// Writes bytes to a file of this process's own in the shared-memory folder and returns its path.
QString fuzzFile(const QByteArray& bytes);
