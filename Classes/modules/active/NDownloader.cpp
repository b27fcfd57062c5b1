/*
 * Runs downloads as numbered jobs: the main thread keeps the job table and decides on retries,
 * while each worker makes a single try and reports its end through a locked queue. downloadAsync
 * records a job, makes sure a per-frame pump is scheduled and starts the first try. The pump later
 * takes each ended try and calls back, schedules the next try or drops the job. The state sits in
 * one Shared block held by shared_ptr, so workers and scheduled calls may outlive the NDownloader
 * itself. Its stop flag ends the pump, the waiting retries and the transfers under way.
 */
#include "modules/active/NDownloader.h"

#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include <curl/curl.h>

#include "comm/GameDebugger.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "engine/WholeFile.h"
#include "modules/active/ResourceCheck.h"
#include "modules/login/HostNameCache.h"
#include "modules/login/HttpTransfer.h"
#include "shell/DispatchQueue.h"

namespace fightNS {

struct NDownloader::Shared {
    struct Job {
        std::string localPath, url, md5;
        int tries = 0;
    };
    struct Ended {
        unsigned long long job;
        bool fetched;
    };

    std::atomic<bool> stopped{false};
    // Raised on the main thread before a try is handed over and lowered as the worker's last step;
    // the destructor waits on it.
    std::atomic<int> running{0};
    // Main thread only.
    int retryDelayMs = NDownloader::kRetryDelayMs;
    SuccessCallback callback;
    FailureCallback failure;
    std::map<unsigned long long, Job> jobs;
    unsigned long long lastJob = 0;
    // Under the lock: the newest job of each local path (an older one of the same path gives
    // up, so a file never has two writers; writes are made under the lock) and the tries the
    // workers have ended since the main thread last looked.
    std::mutex lock;
    std::map<std::string, unsigned long long> newest;
    std::vector<Ended> ended;

    // The caller must hold `lock`. Once a path's record is erased, no job id counts as newest for
    // it.
    bool isNewest(const std::string& path, unsigned long long job) {
        auto it = newest.find(path);
        return it != newest.end() && it->second == job;
    }
};

namespace {

using Job = NDownloader::Shared::Job;

const char* kTag = "cocos2d-x debug info";
const char* kPumpKey = "NDownloader.retry";

// Only `expected` is folded to lower case, so `lower` must come that way, as md5Hex gives it. The
// empty string of a failed digest fails the length test.
bool sameDigest(const std::string& lower, const std::string& expected) {
    if (lower.size() != expected.size()) return false;
    for (size_t i = 0; i < lower.size(); ++i)
        if (lower[i] != std::tolower(static_cast<unsigned char>(expected[i]))) return false;
    return true;
}

// The downloader's end or the client's exit.
bool stoppedNow(const NDownloader::Shared& shared) { return shared.stopped.load() || DispatchQueue::stopping(); }

// One try: true when the file at `localPath` now holds a whole, good copy.
bool fetchOnce(const Job& job, unsigned long long id, const std::shared_ptr<NDownloader::Shared>& shared) {
    CURL* handle = HttpTransfer::newHandle(NDownloader::kTransferSeconds);
    if (handle == nullptr) {
        GameDebugger::sendLog(kTag, 0, "Error: curl is invalid - %s", job.url.c_str());
        return false;
    }
    // Lets the downloader's end stop a transfer under way.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, shared.get());
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION,
                     +[](void* data, curl_off_t, curl_off_t, curl_off_t, curl_off_t) -> int {
                         // A non-zero return makes curl abort the transfer, which then ends as a
                         // failed try.
                         return stoppedNow(*static_cast<NDownloader::Shared*>(data)) ? 1 : 0;
                     });
    std::string body;
    const HttpTransfer::Outcome outcome =
        HttpTransfer::get(handle, adjust_url(job.url), body, NDownloader::kFileLimit, "activity file");
    curl_easy_cleanup(handle);
    if (!outcome.ok() || outcome.tooLarge || outcome.status < 200 || outcome.status > 299) return false;
    if (!job.md5.empty() && !sameDigest(md5Hex(body), job.md5)) {
        // The file is named once, when its last try has failed.
        GameDebugger::sendLog(kTag, 0, "activity file: digest does not match, kept the old file");
        return false;
    }
    // The lock is held from the check through the save. Otherwise a newer download of the path
    // could register in between and have its file overwritten by this older one.
    std::lock_guard<std::mutex> guard(shared->lock);
    // This counts as a failed try; the pump then finds the job outdated and drops it without
    // calling back.
    if (!shared->isNewest(job.localPath, id)) return false;
    cocos2d::WholeFile::Options options;
    options.tempSuffix = ".part";
    if (!cocos2d::WholeFile::save(job.localPath, body, options)) {
        GameDebugger::sendLog(kTag, 0, "Error: %s is invalid", job.localPath.c_str());
        return false;
    }
    return true;
}

// On a worker: one try of `job`, its end queued for the main thread.
void tryOnWorker(Job job, unsigned long long id, std::shared_ptr<NDownloader::Shared> shared) {
    bool fetched = false;
    // A stopped try skips the work but still queues its end and lowers the counter, or the
    // destructor would wait for it until its time limit.
    if (!stoppedNow(*shared)) {
        // startTry has already counted this try, so the first one sees 1; retries neither make the
        // folder nor log the address again.
        if (job.tries == 1) {
            const std::string folder = getDirectoryByAbsolutPath(job.localPath);
            std::error_code ec;
            if (!folder.empty()) std::filesystem::create_directories(folder, ec);
            GameDebugger::sendLog(kTag, 0, "Downloading: %s", job.url.c_str());
        }
        fetched = fetchOnce(job, id, shared);
    }
    {
        std::lock_guard<std::mutex> guard(shared->lock);
        shared->ended.push_back({id, fetched});
    }
    shared->running.fetch_sub(1);
}

cocos2d::Scheduler* mainScheduler() { return cocos2d::Director::getInstance()->getScheduler(); }

void startTry(const std::shared_ptr<NDownloader::Shared>& shared, unsigned long long id) {
    auto it = shared->jobs.find(id);
    if (it == shared->jobs.end()) return;
    {
        std::lock_guard<std::mutex> guard(shared->lock);
        // A job that was waiting for its retry learns here that a newer download took its path,
        // and ends silently.
        if (!shared->isNewest(it->second.localPath, id)) {
            shared->jobs.erase(it);
            return;
        }
    }
    ++it->second.tries;
    shared->running.fetch_add(1);
    // The worker gets a copy of the job, because the table itself may be touched only on the main
    // thread.
    DispatchQueue::global([job = it->second, id, shared] { tryOnWorker(job, id, shared); });
}

// The wait after the `tries`-th failed try.
double retryDelaySeconds(int baseMs, int tries) {
    // With a base of 5000 ms, failed tries 1 to 4 are followed by waits of 5, 10, 20 and 40 s.
    // `tries` must be at least 1, since the shift would otherwise be negative.
    return baseMs / 1000.0 * static_cast<double>(1u << static_cast<unsigned>(tries - 1));
}

// Main thread: takes the ended tries in the order the workers ended them.
void pump(const std::shared_ptr<NDownloader::Shared>& shared) {
    if (shared->stopped.load()) {
        // The pump and the retry timers share this target, so one call removes them all, along
        // with the references to the shared block that their closures hold.
        mainScheduler()->unscheduleAllForTarget(shared.get());
        return;
    }
    std::vector<NDownloader::Shared::Ended> ended;
    {
        std::lock_guard<std::mutex> guard(shared->lock);
        // Swapping the list out frees the lock before any callback runs; a callback may call
        // downloadAsync, which takes the same lock.
        ended.swap(shared->ended);
    }
    for (const NDownloader::Shared::Ended& end : ended) {
        auto it = shared->jobs.find(end.job);
        if (it == shared->jobs.end()) continue;
        // A copy, because the table entry is erased before the address is passed to a callback.
        const Job job = it->second;
        bool newest = false;
        {
            std::lock_guard<std::mutex> guard(shared->lock);
            newest = shared->isNewest(job.localPath, end.job);
            // The path's record goes with its newest job.
            if (newest && (end.fetched || job.tries >= NDownloader::kTries)) shared->newest.erase(job.localPath);
        }
        // Even a fetched file is not reported when a newer download of its path was registered
        // before the pump got here.
        if (!newest) {
            shared->jobs.erase(it);
            continue;
        }
        if (end.fetched) {
            shared->jobs.erase(it);
            GameDebugger::sendLog(kTag, 0, "Download Success: %s", job.url.c_str());
            if (shared->callback) {
                // The callback runs from a copy, so it may replace the stored one or destroy the
                // downloader while it runs.
                const NDownloader::SuccessCallback callback = shared->callback;
                callback(job.url);
            }
        } else if (job.tries < NDownloader::kTries && !DispatchQueue::stopping()) {
            // The job stays in the table during its wait. The id in the timer's key gives each
            // waiting job a timer of its own under the shared target.
            const unsigned long long id = end.job;
            mainScheduler()->schedule([shared, id](float) { if (!shared->stopped.load()) startTry(shared, id); },
                                      shared.get(), 0, 0, static_cast<float>(retryDelaySeconds(shared->retryDelayMs, job.tries)),
                                      false, std::string(kPumpKey) + " " + std::to_string(id));
        } else {
            // Reached after the last try, or earlier when the client is exiting; the failure
            // callback runs in both cases.
            shared->jobs.erase(it);
            if (shared->failure) {
                const NDownloader::FailureCallback failure = shared->failure;
                failure(job.url);
            }
        }
        // A callback may have destroyed the downloader; the ends still in the list are then
        // dropped.
        if (shared->stopped.load()) return;
    }
}

// The pump runs on the director that runs the main loop when a download starts.
void ensurePump(const std::shared_ptr<NDownloader::Shared>& shared) {
    cocos2d::Scheduler* scheduler = mainScheduler();
    if (scheduler->isUpdateScheduled(shared.get())) return;
    scheduler->scheduleUpdateFunction([shared](float) { pump(shared); }, shared.get(),
                                      cocos2d::Scheduler::PRIORITY_SYSTEM, false);
}

}  // namespace

// "/a/b/c.png" gives "/a/b", while "/c.png" gives an empty string because its only slash is at
// position 0.
std::string getDirectoryByAbsolutPath(const std::string& path) {
    if (path.empty() || path[0] != '/') {
        GameDebugger::sendLog(kTag, 0, "%s is not a AbsolutePath", path.c_str());
        return std::string();
    }
    const size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? std::string() : path.substr(0, cut);
}

NDownloader::NDownloader() : m_shared(std::make_shared<Shared>()) {}

NDownloader::~NDownloader() {
    // The flag must go up before the wait, which lasts at most 500 steps of 10 ms, or 5 s. A
    // worker that takes longer still holds its own reference to the shared block.
    m_shared->stopped.store(true);
    // Running transfers notice the stop within a progress tick.
    for (int i = 0; i < 500 && m_shared->running.load() > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

void NDownloader::setSuccessCallback(SuccessCallback callback) { m_shared->callback = std::move(callback); }

NDownloader::SuccessCallback NDownloader::getSuccessCallback() const { return m_shared->callback; }

void NDownloader::setFailureCallback(FailureCallback callback) { m_shared->failure = std::move(callback); }

bool NDownloader::downloadAsync(const std::string& localPath, const std::string& url, const std::string& md5) {
    const unsigned long long id = ++m_shared->lastJob;
    {
        std::lock_guard<std::mutex> guard(m_shared->lock);
        // Overwriting the record is what retires an older job of the same path: its next isNewest
        // check fails.
        m_shared->newest[localPath] = id;
    }
    // The job must be in the table before startTry, which looks it up by id.
    m_shared->jobs[id] = Shared::Job{localPath, url, md5, 0};
    ensurePump(m_shared);
    startTry(m_shared, id);
    return true;
}

void NDownloader::multiDownloadAsync(std::vector<ActivityDownloadUnit> units) {
    for (const ActivityDownloadUnit& unit : units) downloadAsync(unit.localPath, unit.url, unit.md5);
}

void NDownloader::setRetryDelayMs(int ms) { m_shared->retryDelayMs = ms; }

int NDownloader::runningCount() const { return m_shared->running.load(); }

int NDownloader::startedTries(const std::string& localPath) const {
    for (const auto& [id, job] : m_shared->jobs)
        if (job.localPath == localPath) return job.tries;
    return 0;
}

}  // namespace fightNS
