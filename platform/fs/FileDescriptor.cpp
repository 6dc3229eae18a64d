/*
 * Closes or hands over the held descriptor, setting m_fd to -1 first so that it is given up once.
 */
#include "platform/fs/FileDescriptor.h"

#include <unistd.h>

namespace platform::fs {

FileDescriptor::~FileDescriptor()
{
    close();
}

bool FileDescriptor::close()
{
    const int fd = m_fd;
    m_fd = -1;
    return fd < 0 || ::close(fd) == 0;
}

int FileDescriptor::release()
{
    const int fd = m_fd;
    m_fd = -1;
    return fd;
}

} // namespace platform::fs
