#include "platform/fs/PendingCopy.h"

#include <cerrno>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/fs/CopyFile.h"

namespace platform::fs {

PendingCopy::PendingCopy(int fd, QByteArray target) : m_fd(fd), m_target(std::move(target))
{
}

PendingCopy::~PendingCopy()
{
    flush();
}

bool PendingCopy::flush()
{
    if (m_flushed)
        return m_ok;
    m_flushed = true;
    // The file as it was while open: by the time a failure is known, its name may belong to
    // another file (a neighbouring row of the same name, created while this one was flushed).
    struct stat open {};
    const bool known = ::fstat(m_fd.get(), &open) == 0;
    // A file system that cannot flush one file (EINVAL) is flushed whole at the end of the run.
    const bool synced = ::fdatasync(m_fd.get()) == 0 || errno == EINVAL;
    if (!synced)
        m_error = errno;
    const bool closed = m_fd.close();
    if (!closed && !m_error)
        m_error = errno;
    m_ok = closed && synced;
    if (!m_ok && known)
        removeIfSameFile(m_target, open.st_dev, open.st_ino);
    return m_ok;
}

} // namespace platform::fs
