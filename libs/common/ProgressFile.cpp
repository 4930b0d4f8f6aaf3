#include "libs/common/ProgressFile.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

ProgressFile::~ProgressFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool ProgressFile::open(const char *pathUtf8, int length)
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    m_failed = false;
    if (!pathUtf8 || length <= 0)
        return false;
    const std::string path(pathUtf8, static_cast<std::size_t>(length));
    if (path.find('\0') != std::string::npos)
        return false;
    int fd;
    do {
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    m_fd = fd;
    return true;
}

void ProgressFile::writeLine(std::string_view text)
{
    if (m_fd < 0 || m_failed)
        return;
    std::string line;
    line.reserve(text.size() + 2);
    line.append(text);
    line.append("\r\n");
    const char *p = line.data();
    std::size_t left = line.size();
    while (left > 0) {
        const ssize_t n = ::write(m_fd, p, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            m_failed = true;
            return;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
}

bool ProgressFile::close()
{
    if (m_fd < 0)
        return false;
    const bool closed = ::close(m_fd) == 0;
    m_fd = -1;
    return closed && !m_failed;
}

std::string ProgressFile::number(double value)
{
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value > 0 ? "inf" : "-inf";
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, r.ptr);
}

std::string ProgressFile::joinCells(const std::string *cells, int count)
{
    std::string out;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            out += '\t';
        out += cells[i];
    }
    return out;
}
