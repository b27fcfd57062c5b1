#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "modules/active/AnnouncementConfig.h"

namespace fightNS {

// Fetches files of the activity service, each try on a worker of its own. A file counts as
// fetched only after a whole transfer with a 2xx status whose bytes match the expected MD5
// digest (when one is given); anything else is tried again, after a delay that doubles from
// try to try, up to kTries tries in all, and never replaces the file already there, since the
// bytes are written to "<path>.part" and renamed. The waits run on the main thread's clock
// (the director's frames), so a paused or stepped clock holds them. The success callback, or
// after the last try the failure callback, runs on the main thread with the file's address.
// One job per local path: a newer download of the same path takes over, and the older one
// stops at its next step without writing or calling back. A worker touches only its job's
// copy and the downloader's own queue of ended tries, which the main thread empties each
// frame. Destroying the downloader stops the retries and running transfers and drops the
// callbacks not yet run.
class NDownloader {
public:
    using SuccessCallback = std::function<void(const std::string& url)>;
    using FailureCallback = std::function<void(const std::string& url)>;

    // The wait before the second try; each later wait is twice the one before.
    static constexpr int kRetryDelayMs = 5000;
    static constexpr int kTries = 5;
    static constexpr long kTransferSeconds = 20;
    static constexpr size_t kFileLimit = 16 * 1024 * 1024;

    NDownloader();
    ~NDownloader();
    NDownloader(const NDownloader&) = delete;
    NDownloader& operator=(const NDownloader&) = delete;

    void setSuccessCallback(SuccessCallback callback);
    SuccessCallback getSuccessCallback() const;
    // Called once a file's last try has failed.
    void setFailureCallback(FailureCallback callback);
    // Returns at once. `md5` empty: any whole 2xx transfer is good.
    bool downloadAsync(const std::string& localPath, const std::string& url, const std::string& md5 = std::string());
    void multiDownloadAsync(std::vector<ActivityDownloadUnit> units);

    // The first wait of a failed file (tests shorten it); main thread, before the downloads.
    void setRetryDelayMs(int ms);
    // Tries under way on workers; a file waiting for its next try has none.
    int runningCount() const;
    // The tries the job of `localPath` has started; 0 once it has ended or with none.
    int startedTries(const std::string& localPath) const;

    struct Shared;

private:
    std::shared_ptr<Shared> m_shared;
};

// The folder part of an absolute path (before the last "/" or "\"); empty, with a log line,
// for any other path.
std::string getDirectoryByAbsolutPath(const std::string& path);

}  // namespace fightNS
