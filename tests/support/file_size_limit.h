#pragma once

#include <csignal>
#include <sys/resource.h>

// While in scope, no file this process writes grows beyond the limit: a write past it fails with
// "File too large" as a write to a full disk fails with "No space left on device", at the same
// point (the flush of the last buffered bytes), without root and without a disk to fill.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // The signal would end the process; ignored, the write fails with EFBIG instead.
        m_formerHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        m_ok = ::getrlimit(RLIMIT_FSIZE, &m_former) == 0;
        limit = m_former;
        limit.rlim_cur = bytes;
        m_ok = m_ok && ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_former);
        std::signal(SIGXFSZ, m_formerHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    bool isReady() const { return m_ok; }

private:
    rlimit m_former{};
    void (*m_formerHandler)(int) = nullptr;
    bool m_ok = false;
};
