#pragma once
#include <functional>
#include <memory>
#include <string>

namespace fightNS {

// Downloads one file over HTTP into a path of the storage folder, beside the frames. The
// bytes go to "<path>.part" and are renamed to the path when the transfer is whole; with the
// resume flag set, an existing ".part" is continued with a range request. Connecting may take
// `connectionTimeout` seconds; a transfer that stalls for 30 s is given up. Exactly one of the
// error and success callbacks runs per download, in a later frame (a failure to start: at
// once); progress may run many times before. A new download or the downloader's end calls
// off the one under way, whose callbacks then never run.
class GDownloader {
public:
    struct Error {
        std::string message;
        std::string customId;
    };
    using ErrorCallback = std::function<void(const Error&)>;
    using ProgressCallback =
        std::function<void(double total, double downloaded, const std::string& url, const std::string& customId)>;
    using SuccessCallback =
        std::function<void(const std::string& url, const std::string& storedPath, const std::string& customId)>;

    static constexpr int kConnectionTimeout = 5;
    static constexpr long kStallSeconds = 30;

    static std::shared_ptr<GDownloader> create() { return std::make_shared<GDownloader>(); }
    GDownloader() = default;
    ~GDownloader();
    GDownloader(const GDownloader&) = delete;
    GDownloader& operator=(const GDownloader&) = delete;

    void setErrorCallback(ErrorCallback cb) { m_onError = std::move(cb); }
    void setProgressCallback(ProgressCallback cb) { m_onProgress = std::move(cb); }
    void setSuccessCallback(SuccessCallback cb) { m_onSuccess = std::move(cb); }
    void setResume(bool resume) { m_resume = resume; }
    bool isResume() const { return m_resume; }
    int getConnectionTimeout() const { return m_connectionTimeout; }
    // How long a transfer may stand still before it is given up (tests shorten it).
    void setStallSeconds(long seconds) { m_stallSeconds = seconds; }

    void download(const std::string& url, const std::string& storedPath, const std::string& customId = "");
    bool downloading() const { return m_transfer != 0; }

private:
    void failed(const std::string& message, const std::string& customId);

    unsigned m_transfer = 0;
    int m_connectionTimeout = kConnectionTimeout;
    long m_stallSeconds = kStallSeconds;
    bool m_resume = false;
    ErrorCallback m_onError;
    ProgressCallback m_onProgress;
    SuccessCallback m_onSuccess;
};

}  // namespace fightNS
