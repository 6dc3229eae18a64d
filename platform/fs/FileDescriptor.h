#pragma once

namespace platform::fs {

// Owns a POSIX file descriptor and closes it however the code that opened it ends.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return m_fd; }
    // Closes now; false when the close itself reported an error (data not written, say).
    bool close();
    // Gives the descriptor up without closing it.
    int release();

private:
    int m_fd;
};

} // namespace platform::fs
