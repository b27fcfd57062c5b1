#include "modules/active/NDownloader.h"

#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>

#include <curl/curl.h>

#include "comm/GameDebugger.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "modules/active/ResourceCheck.h"
#include "modules/login/HostNameCache.h"
#include "modules/login/HttpTransfer.h"
#include "shell/DispatchQueue.h"

namespace fightNS {

struct NDownloader::Shared {
    std::atomic<bool> stopped{false};
    std::atomic<int> running{0};
    std::atomic<int> retryDelayMs{NDownloader::kRetryDelayMs};
    SuccessCallback callback;  // main thread only
    // The newest job of each local path; an older one of the same path gives up, so a file
    // never has two writers. Writes are made under the lock.
    std::mutex lock;
    std::map<std::string, unsigned long long> newest;
    unsigned long long jobs = 0;

    bool isNewest(const std::string& path, unsigned long long job) {
        auto it = newest.find(path);
        return it != newest.end() && it->second == job;
    }
};

namespace {

const char* kTag = "cocos2d-x debug info";

bool sameDigest(const std::string& lower, const std::string& expected) {
    if (lower.size() != expected.size()) return false;
    for (size_t i = 0; i < lower.size(); ++i)
        if (lower[i] != std::tolower(static_cast<unsigned char>(expected[i]))) return false;
    return true;
}

// The downloader's end or the client's exit.
bool stoppedNow(const NDownloader::Shared& shared) { return shared.stopped.load() || DispatchQueue::stopping(); }

// One try: true when the file at `localPath` now holds a whole, good copy.
bool fetchOnce(const std::string& localPath, const std::string& url, const std::string& md5, unsigned long long job,
               const std::shared_ptr<NDownloader::Shared>& shared) {
    CURL* handle = HttpTransfer::newHandle(NDownloader::kTransferSeconds);
    if (handle == nullptr) {
        GameDebugger::sendLog(kTag, 0, "Error: curl is invalid - %s", url.c_str());
        return false;
    }
    // Lets the downloader's end stop a transfer under way.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, shared.get());
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION,
                     +[](void* data, curl_off_t, curl_off_t, curl_off_t, curl_off_t) -> int {
                         return stoppedNow(*static_cast<NDownloader::Shared*>(data)) ? 1 : 0;
                     });
    std::string body;
    const HttpTransfer::Outcome outcome = HttpTransfer::get(handle, adjust_url(url), body, NDownloader::kFileLimit, "activity file");
    curl_easy_cleanup(handle);
    if (!outcome.ok() || outcome.tooLarge || outcome.status < 200 || outcome.status > 299) return false;
    if (!md5.empty() && !sameDigest(md5Hex(body), md5)) {
        GameDebugger::sendLog(kTag, 0, "Error: digest mismatch of %s, kept the old file", url.c_str());
        return false;
    }
    std::lock_guard<std::mutex> guard(shared->lock);
    if (!shared->isNewest(localPath, job)) return false;
    const std::string part = localPath + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        if (!out) {
            GameDebugger::sendLog(kTag, 0, "Error: %s is invalid", localPath.c_str());
            return false;
        }
        out.write(body.data(), static_cast<std::streamsize>(body.size()));
        if (!out) {
            GameDebugger::sendLog(kTag, 0, "Error: %s is invalid", localPath.c_str());
            std::remove(part.c_str());
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(part, localPath, ec);
    if (ec) {
        GameDebugger::sendLog(kTag, 0, "Error: %s is invalid", localPath.c_str());
        std::remove(part.c_str());
        return false;
    }
    return true;
}

bool sleepUnlessStopped(const NDownloader::Shared& shared, int ms) {
    for (int waited = 0; waited < ms; waited += 20) {
        if (stoppedNow(shared)) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return !stoppedNow(shared);
}

bool superseded(NDownloader::Shared& shared, const std::string& path, unsigned long long job) {
    std::lock_guard<std::mutex> guard(shared.lock);
    return !shared.isNewest(path, job);
}

void downloadFunc(std::string localPath, std::string url, std::string md5, unsigned long long job,
                  std::shared_ptr<NDownloader::Shared> shared) {
    const std::string folder = getDirectoryByAbsolutPath(localPath);
    if (!folder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
    }
    GameDebugger::sendLog(kTag, 0, "Downloading: %s", url.c_str());
    bool done = false;
    while (!stoppedNow(*shared) && !superseded(*shared, localPath, job)) {
        if (fetchOnce(localPath, url, md5, job, shared)) {
            done = true;
            break;
        }
        if (!sleepUnlessStopped(*shared, shared->retryDelayMs.load())) break;
    }
    {
        // The path's record goes with its newest job.
        std::lock_guard<std::mutex> guard(shared->lock);
        if (shared->isNewest(localPath, job)) shared->newest.erase(localPath);
    }
    if (done) {
        GameDebugger::sendLog(kTag, 0, "Download Success: %s", url.c_str());
        cocos2d::Director::getInstance()->getScheduler()->performFunctionInCocosThread([shared, url] {
            if (shared->stopped.load() || !shared->callback) return;
            const NDownloader::SuccessCallback callback = shared->callback;
            callback(url);
        });
    }
    shared->running.fetch_sub(1);
}

}  // namespace

std::string getDirectoryByAbsolutPath(const std::string& path) {
    if (path.empty() || path[0] != '/') {
        GameDebugger::sendLog(kTag, 0, "%s is not a AbsolutePath", path.c_str());
        return std::string();
    }
    const size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? std::string() : path.substr(0, cut);
}

NDownloader::NDownloader() : m_shared(std::make_shared<Shared>()) { curl_global_init(CURL_GLOBAL_ALL); }

NDownloader::~NDownloader() {
    m_shared->stopped.store(true);
    // Running transfers notice the stop within a progress tick; libcurl's state must outlive them.
    for (int i = 0; i < 500 && m_shared->running.load() > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (m_shared->running.load() == 0) curl_global_cleanup();
}

void NDownloader::setSuccessCallback(SuccessCallback callback) { m_shared->callback = std::move(callback); }

NDownloader::SuccessCallback NDownloader::getSuccessCallback() const { return m_shared->callback; }

bool NDownloader::downloadAsync(const std::string& localPath, const std::string& url, const std::string& md5) {
    unsigned long long job = 0;
    {
        std::lock_guard<std::mutex> guard(m_shared->lock);
        job = ++m_shared->jobs;
        m_shared->newest[localPath] = job;
    }
    m_shared->running.fetch_add(1);
    std::thread(downloadFunc, localPath, url, md5, job, m_shared).detach();
    return true;
}

void NDownloader::multiDownloadAsync(std::vector<ActivityDownloadUnit> units) {
    for (const ActivityDownloadUnit& unit : units) downloadAsync(unit.localPath, unit.url, unit.md5);
}

void NDownloader::setRetryDelayMs(int ms) { m_shared->retryDelayMs.store(ms); }

int NDownloader::runningCount() const { return m_shared->running.load(); }

}  // namespace fightNS
