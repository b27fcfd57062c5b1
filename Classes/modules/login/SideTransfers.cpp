/*
 * Runs HTTP transfers side by side on one libcurl multi handle without blocking the frame loop.
 * launch sets up a Transfer, puts it in the shared State and makes sure poll is scheduled; poll
 * then moves the transfers forward, lets finish record each ending and hands the results to the
 * callbacks. An ending known at once, such as a missing handle, takes the same way through the
 * list, so callbacks run from poll and not from inside start. Cancelling works both on transfers
 * in the list and on those whose callbacks are being run.
 */
#include "modules/login/SideTransfers.h"

#include <climits>
#include <list>
#include <memory>
#include <vector>

#include "comm/GameDebugger.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "modules/login/HttpTransfer.h"

namespace fightNS {
namespace {

// Must stay at one address while it runs: sink points into its own result.body, and libcurl holds
// pointers to the sink and to the Transfer itself. That is why the list stores unique_ptrs and
// moves only those.
struct Transfer {
    unsigned id = 0;
    CURL* handle = nullptr;
    std::string service;
    std::string url;  // kept alive for libcurl; never logged
    size_t limit = 0;
    SideTransfers::Done done;
    SideTransfers::Result result;
    HttpTransfer::Sink sink{&result.body, 0};
    const bool* writerTooLarge = nullptr;  // the caller's writer's, for startWritten
    // True only while the multi handle holds the easy handle; release detaches it on that
    // condition.
    bool added = false;
    bool ended = false;
};

struct State {
    CURLM* multi = nullptr;
    unsigned nextId = 1;
    std::list<std::unique_ptr<Transfer>> transfers;  // start order
    // The ended ones whose callbacks this step is running: a callback may call off the next.
    std::vector<std::unique_ptr<Transfer>>* handing = nullptr;
    ~State() {
        // Easy handles are detached and cleaned up before the multi handle they were added to.
        for (auto& t : transfers) release(*t);
        if (multi != nullptr) curl_multi_cleanup(multi);
    }
    // Can be called again on the same transfer, since the handle is null after the first time.
    // Detaching comes before curl_easy_cleanup, as libcurl requires.
    void release(Transfer& t) {
        if (t.handle == nullptr) return;
        if (t.added) curl_multi_remove_handle(multi, t.handle);
        curl_easy_cleanup(t.handle);
        t.handle = nullptr;
        t.added = false;
    }
};

State& state() {
    static State s;
    return s;
}

// The key the per-frame step is scheduled under.
char g_pollKey;

void ensureStepped() {
    // A director made anew (tests do) gets the step again; on the same one this changes nothing.
    cocos2d::Director::getInstance()->getScheduler()->scheduleUpdateFunction(
        [](float) { SideTransfers::poll(); }, &g_pollKey, cocos2d::Scheduler::PRIORITY_NON_SYSTEM_MIN, false);
}

void finish(Transfer& t, CURLcode code) {
    t.result.code = code;
    // The status has to be read before release frees the handle.
    if (t.handle != nullptr) curl_easy_getinfo(t.handle, CURLINFO_RESPONSE_CODE, &t.result.status);
    // Either writer can report an oversized body: the built-in one through sink, the caller's own
    // through the flag given to startWritten. The flag is read here, before done runs and may end
    // its lifetime.
    t.result.tooLarge = t.sink.tooLarge || (t.writerTooLarge != nullptr && *t.writerTooLarge);
    t.ended = true;
    state().release(t);
    HttpTransfer::Outcome out;
    out.code = t.result.code;
    out.status = t.result.status;
    out.tooLarge = t.result.tooLarge;
    t.result.why = HttpTransfer::failureText(out, t.limit);
    if (!t.result.why.empty())
        GameDebugger::sendLog("cocos2d-x debug info", 0, "%s: %s", t.service.c_str(), t.result.why.c_str());
}

}  // namespace

unsigned SideTransfers::start(CURL* handle, const std::string& url, size_t limit, const char* service, Done done) {
    return launch(handle, &url, limit, service, std::move(done));
}

unsigned SideTransfers::startWritten(CURL* handle, const char* service, Done done, size_t limit, const bool* tooLarge) {
    const unsigned id = launch(handle, nullptr, limit, service, std::move(done));
    // launch makes no network step, so the flag is in place before poll lets the writer receive
    // data.
    for (auto& t : state().transfers)
        if (t->id == id) t->writerTooLarge = tooLarge;
    return id;
}

unsigned SideTransfers::launch(CURL* handle, const std::string* url, size_t limit, const char* service, Done done) {
    State& s = state();
    auto t = std::make_unique<Transfer>();
    t->id = s.nextId++;
    // When the counter wraps from its largest value to 0 it moves on to 1, so 0 is not handed out
    // as an id.
    if (s.nextId == 0) s.nextId = 1;
    t->handle = handle;
    t->service = service != nullptr ? service : "side service";
    t->limit = limit;
    t->done = std::move(done);
    t->sink.limit = limit;
    if (s.multi == nullptr) s.multi = curl_multi_init();
    if (handle == nullptr || s.multi == nullptr) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "%s: no HTTP handle", t->service.c_str());
        // The handle was handed over with the call, so it is cleaned up even when only the multi
        // handle is missing. The transfer is still queued as ended, and done hears of it from
        // poll.
        s.release(*t);
        t->result.code = CURLE_FAILED_INIT;
        t->result.why = "no HTTP handle";
        t->ended = true;
    } else {
        if (url != nullptr) {
            t->url = *url;
            curl_easy_setopt(handle, CURLOPT_URL, t->url.c_str());
            // The handle may be a copy that carries another request's options; this puts the
            // method back to GET.
            curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
            curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, HttpTransfer::appendChunk);
            curl_easy_setopt(handle, CURLOPT_WRITEDATA, &t->sink);
        }
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
        // Lets poll find the Transfer again from the bare easy handle that libcurl reports.
        curl_easy_setopt(handle, CURLOPT_PRIVATE, t.get());
        if (curl_multi_add_handle(s.multi, handle) == CURLM_OK) {
            t->added = true;
        } else {
            // added is still false here, so release inside finish skips the detach and only cleans
            // up.
            finish(*t, CURLE_FAILED_INIT);
        }
    }
    // Read before the move below, which leaves t null.
    const unsigned id = t->id;
    s.transfers.push_back(std::move(t));
    ensureStepped();
    return id;
}

void SideTransfers::cancel(unsigned id) {
    State& s = state();
    // Transfers being handed out have left the main list. Only their callback is dropped; poll
    // still owns and frees them.
    if (s.handing != nullptr)
        for (auto& t : *s.handing)
            if (t->id == id) t->done = nullptr;
    for (auto it = s.transfers.begin(); it != s.transfers.end(); ++it) {
        if ((*it)->id != id) continue;
        s.release(**it);
        s.transfers.erase(it);
        return;
    }
}

void SideTransfers::cancelAll() {
    State& s = state();
    if (s.handing != nullptr)
        for (auto& t : *s.handing) t->done = nullptr;
    for (auto& t : s.transfers) s.release(*t);
    s.transfers.clear();
    // The exit calls everything off before libcurl's own end, so nothing of it may wait for
    // the static state's destructor; a later transfer makes a new one.
    if (s.multi != nullptr) curl_multi_cleanup(s.multi);
    s.multi = nullptr;
}

void SideTransfers::poll() {
    State& s = state();
    if (s.transfers.empty()) return;
    if (s.multi != nullptr) {
        int running = 0;
        // Does what can be done without waiting and returns; the endings are collected from the
        // message queue below.
        curl_multi_perform(s.multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(s.multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
            // finish detaches the handle, after which libcurl no longer vouches for msg. The
            // result code is therefore passed by value and msg is not used again.
            if (t != nullptr) finish(*t, msg->data.result);
        }
    }
    // Callbacks may start or cancel transfers: the ended ones are taken out before any call.
    std::vector<std::unique_ptr<Transfer>> ended;
    // Start order is kept. With transfers 1, 2 and 3 of which 1 and 3 ended, ended holds 1 and 3
    // and the list keeps 2; if the callback of 1 cancels 3, cancel finds it through handing and
    // its callback is skipped.
    for (auto it = s.transfers.begin(); it != s.transfers.end();) {
        if ((*it)->ended) {
            ended.push_back(std::move(*it));
            it = s.transfers.erase(it);
        } else {
            ++it;
        }
    }
    // A callback may itself call poll, so the previous pointer is saved and put back afterwards;
    // without that, handing would point at a vector already destroyed.
    std::vector<std::unique_ptr<Transfer>>* outer = s.handing;
    s.handing = &ended;
    for (size_t i = 0; i < ended.size(); ++i) {
        // Moved out first: the callback may cancel itself, which must not free it mid-call.
        SideTransfers::Done done = std::move(ended[i]->done);
        ended[i]->done = nullptr;
        if (done) done(ended[i]->result);
    }
    s.handing = outer;
}

size_t SideTransfers::pending() { return state().transfers.size(); }

}  // namespace fightNS
