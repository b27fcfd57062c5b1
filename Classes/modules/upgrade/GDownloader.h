#pragma once
#include <functional>
#include <memory>
#include <string>

namespace fightNS {

// Downloads one file over HTTP into a path of the storage folder, blocking the caller. The
// bytes go to "<path>.part" and are renamed to the path when the transfer is whole; with the
// resume flag set, an existing ".part" is continued with a range request. Connecting may take
// `connectionTimeout` seconds; a transfer that stalls for 30 s is given up. Exactly one of the
// error and success callbacks runs per download; progress may run many times before.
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

    void setErrorCallback(ErrorCallback cb) { m_onError = std::move(cb); }
    void setProgressCallback(ProgressCallback cb) { m_onProgress = std::move(cb); }
    void setSuccessCallback(SuccessCallback cb) { m_onSuccess = std::move(cb); }
    void setResume(bool resume) { m_resume = resume; }
    bool isResume() const { return m_resume; }
    int getConnectionTimeout() const { return m_connectionTimeout; }

    void downloadSync(const std::string& url, const std::string& storedPath, const std::string& customId = "");

private:
    int m_connectionTimeout = kConnectionTimeout;
    bool m_resume = false;
    ErrorCallback m_onError;
    ProgressCallback m_onProgress;
    SuccessCallback m_onSuccess;
};

}  // namespace fightNS
