// Files that are no regular files, put where a reader expects one: a FIFO, which blocks an
// opener until a writer comes, and a link to an endless character device. A watchdog frees a
// reader stuck on the FIFO after a few seconds, so a failing test ends instead of hanging.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

enum class SpecialFile
{
    fifo,
    device,
};

inline const char* NameOf(SpecialFile kind)
{
    return kind == SpecialFile::fifo ? "Fifo" : "Device";
}

inline void MakeSpecialFile(const std::filesystem::path& path, SpecialFile kind)
{
    std::filesystem::remove(path);
    if (kind == SpecialFile::fifo)
        ::mkfifo(path.c_str(), 0600);
    else
        std::filesystem::create_symlink("/dev/zero", path);
}

// While it lives, watches the FIFO at path; if a reader is still waiting on it after the
// grace time, it opens the FIFO for writing, which lets the reader go on, and remembers that.
class FifoWatchdog
{
public:
    explicit FifoWatchdog(std::filesystem::path path,
                          std::chrono::milliseconds grace = std::chrono::seconds(3))
        : m_path(std::move(path))
        , m_thread([this, grace] { Watch(grace); })
    {}
    ~FifoWatchdog()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }
    FifoWatchdog(const FifoWatchdog&) = delete;
    FifoWatchdog& operator=(const FifoWatchdog&) = delete;

    bool HadToFreeAReader() const { return m_freed; }

private:
    void Watch(std::chrono::milliseconds grace)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_wake.wait_for(lock, grace, [this] { return m_done; }))
            return;
        // Succeeds only while a reader has the FIFO open, that is, waits in it.
        const int writer = ::open(m_path.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) {
            m_freed = true;
            ::close(writer);
        }
    }

    std::filesystem::path m_path;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    std::atomic<bool> m_freed{false};
    std::thread m_thread;
};
