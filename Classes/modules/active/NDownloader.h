#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "modules/active/AnnouncementConfig.h"

namespace fightNS {

// Fetches files of the activity service, each on a detached thread of its own. A file counts
// as fetched only after a whole transfer with a 2xx status whose bytes match the expected MD5
// digest (when one is given); anything else is tried again after the retry delay and never
// replaces the file already there, since the bytes are written to "<path>.part" and renamed.
// The success callback runs on the main thread, through the engine's queue of main-thread
// tasks, with the file's address. One job per local path: a newer download of the same path
// takes over, and the older one stops at its next step without writing or calling back.
// Destroying the downloader stops the threads' retries and
// running transfers and drops the callbacks not yet run.
class NDownloader {
public:
    using SuccessCallback = std::function<void(const std::string& url)>;

    static constexpr int kRetryDelayMs = 5000;
    static constexpr long kTransferSeconds = 20;
    static constexpr size_t kFileLimit = 16 * 1024 * 1024;

    NDownloader();
    ~NDownloader();
    NDownloader(const NDownloader&) = delete;
    NDownloader& operator=(const NDownloader&) = delete;

    void setSuccessCallback(SuccessCallback callback);
    SuccessCallback getSuccessCallback() const;
    // Returns at once. `md5` empty: any whole 2xx transfer is good.
    bool downloadAsync(const std::string& localPath, const std::string& url, const std::string& md5 = std::string());
    void multiDownloadAsync(std::vector<ActivityDownloadUnit> units);

    // How long a failed file waits before its next try (tests shorten it).
    void setRetryDelayMs(int ms);
    // Threads still at work.
    int runningCount() const;

    struct Shared;

private:
    std::shared_ptr<Shared> m_shared;
};

// The folder part of an absolute path (before the last "/" or "\"); empty, with a log line,
// for any other path.
std::string getDirectoryByAbsolutPath(const std::string& path);

}  // namespace fightNS
