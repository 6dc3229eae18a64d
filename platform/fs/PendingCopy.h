#pragma once

#include <QByteArray>

#include "platform/fs/FileDescriptor.h"

namespace platform::fs {

// A copy whose data is written but may still sit in the page cache. flush() puts it on the
// medium; a flush that fails removes the file, so a file never stays half there. Dropping a copy
// that was not flushed flushes it the same way.
class PendingCopy {
public:
    PendingCopy(int fd, QByteArray target);
    ~PendingCopy();
    PendingCopy(const PendingCopy&) = delete;
    PendingCopy& operator=(const PendingCopy&) = delete;
    // True when the whole file is on the medium.
    bool flush();
    // The system's error number of a flush that failed, else 0.
    int error() const { return m_error; }

private:
    FileDescriptor m_fd;
    QByteArray m_target;
    bool m_flushed = false;
    bool m_ok = false;
    int m_error = 0;
};

} // namespace platform::fs
