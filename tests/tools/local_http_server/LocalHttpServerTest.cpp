/*
 * Drives LocalHttpServer inside the test's process over real loopback sockets, and checks both
 * what a client receives and what the server records. Whole requests go through libcurl, while
 * crowds of idle or half-sent connections are raw non-blocking sockets held open by the test. The
 * fixture's tests get a started server of their own and then give it canned replies, routes or a
 * root folder while it runs. The connection-bound tests build their server themselves, because
 * they set a log and a limit before starting it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include "LocalHttpServer.h"
#include "LoginSite.h"

namespace {

// The result of one transfer: code tells how the transfer itself went, status what the server
// answered. They are independent: a 404 leaves code at CURLE_OK, and a transfer that got no
// response leaves status 0.
struct Got {
    CURLcode code;
    long status;
    std::string body;
};

// libcurl may call this several times for one body, so it appends. It must return the full byte
// count, since a smaller one makes libcurl abort the transfer with a write error.
size_t keep(char* data, size_t size, size_t n, void* target) {
    static_cast<std::string*>(target)->append(data, size * n);
    return size * n;
}

// A plain libcurl client, written here so the server is checked without the game's code.
Got fetch(const std::string& url, const char* range = nullptr, long seconds = 10) {
    Got g{CURLE_OK, 0, ""};
    CURL* h = curl_easy_init();
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, keep);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &g.body);
    // The limit covers the whole transfer, connecting included. libcurl reads this option as a
    // long through a variadic call, hence the type of the parameter.
    curl_easy_setopt(h, CURLOPT_TIMEOUT, seconds);
    // The range is given without its unit: for "5-" libcurl sends "Range: bytes=5-".
    if (range != nullptr) curl_easy_setopt(h, CURLOPT_RANGE, range);
    g.code = curl_easy_perform(h);
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &g.status);
    curl_easy_cleanup(h);
    return g;
}

// Raises the soft open-file limit to `wanted` where the hard one allows; false when it cannot.
bool roomForDescriptors(rlim_t wanted) {
    rlimit r{};
    if (getrlimit(RLIMIT_NOFILE, &r) != 0) return false;
    // With a soft limit of 1024, a hard one of 4096 and 4096 wanted, the soft limit is raised to
    // 4096; a hard limit of 2048 gives false and changes nothing. A raised limit stays for the
    // rest of the process.
    if (r.rlim_cur != RLIM_INFINITY && r.rlim_cur < wanted) {
        if (r.rlim_max != RLIM_INFINITY && r.rlim_max < wanted) return false;
        r.rlim_cur = wanted;
        if (setrlimit(RLIMIT_NOFILE, &r) != 0) return false;
    }
    return true;
}

// Loopback connections that send `opening` (maybe nothing) and then stay silent until closed.
class Crowd {
public:
    ~Crowd() { leave(); }
    // False when a connection could not be made within `seconds` (connects run side by side).
    bool join(uint16_t port, size_t count, const std::string& opening, int seconds = 20) {
        std::vector<pollfd> pending;
        for (size_t i = 0; i < count; ++i) {
            const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            if (fd < 0) return false;
            // Stored before connecting, so leave() closes the socket even when join() returns
            // early. The order of joining is also the index that hear() and closedByServer() take.
            fds_.push_back(fd);
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_port = htons(port);
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            // On a non-blocking socket EINPROGRESS is the normal answer: the connection is
            // completed in the background and polled for below.
            if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 && errno != EINPROGRESS) return false;
            pending.push_back(pollfd{fd, POLLOUT, 0});
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (!pending.empty()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            // Waits in slices of 100 ms, so the deadline above is looked at again even when no
            // socket changes.
            if (poll(pending.data(), pending.size(), 100) < 0) return false;
            std::vector<pollfd> still;
            for (const pollfd& p : pending) {
                // No event yet means still connecting; the entry goes into the next round with its
                // revents cleared.
                if (p.revents == 0) {
                    still.push_back(pollfd{p.fd, POLLOUT, 0});
                    continue;
                }
                int error = 0;
                socklen_t len = sizeof error;
                // A socket turns ready on a failed connect as well as on a finished one; SO_ERROR
                // tells the two apart.
                getsockopt(p.fd, SOL_SOCKET, SO_ERROR, &error, &len);
                if (error != 0) return false;
                // The openings are short and the send buffer is still empty, so one send is
                // expected to take them whole; a partial one counts as failure. MSG_NOSIGNAL turns
                // a closed peer into an error instead of a SIGPIPE that would end the test
                // program.
                if (!opening.empty() && send(p.fd, opening.data(), opening.size(), MSG_NOSIGNAL) !=
                                            static_cast<ssize_t>(opening.size()))
                    return false;
            }
            pending.swap(still);
        }
        return true;
    }
    // What connection `i` hears until the server closes it; at most `seconds`.
    std::string hear(size_t i, int seconds) {
        std::string heard;
        char buffer[1024];
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd p{fds_.at(i), POLLIN, 0};
            if (poll(&p, 1, 100) <= 0) continue;
            const ssize_t n = recv(fds_[i], buffer, sizeof buffer, 0);
            if (n <= 0) break;
            heard.append(buffer, static_cast<size_t>(n));
        }
        return heard;
    }
    // True once the server has closed connection `i` (within `seconds`; 0: already).
    bool closedByServer(size_t i, int seconds) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        char buffer[256];
        // The body runs before the deadline is looked at, so 0 seconds still gives one look, with
        // a poll that does not wait.
        do {
            pollfd p{fds_.at(i), POLLIN | POLLRDHUP, 0};
            if (poll(&p, 1, seconds == 0 ? 0 : 100) > 0) {
                const ssize_t n = recv(fds_[i], buffer, sizeof buffer, MSG_DONTWAIT);
                // A read of 0 is an orderly close, and an error other than "nothing to read" (a
                // reset, say) counts as closed too. Bytes that arrive are dropped and the loop
                // goes on.
                if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) return true;
            }
        } while (std::chrono::steady_clock::now() < deadline);
        return false;
    }
    // Clearing the list makes a second call harmless, so the destructor can follow an explicit
    // leave().
    void leave() {
        for (int fd : fds_) close(fd);
        fds_.clear();
    }

private:
    std::vector<int> fds_;
};

// The lines a server logs, waited for from the test's thread.
class Lines {
public:
    LocalHttpServer::Log sink() {
        return [this](const std::string& line) {
            std::lock_guard<std::mutex> g(lock_);
            lines_.push_back(line);
            changed_.notify_all();
        };
    }
    bool waitForOne(int seconds) {
        std::unique_lock<std::mutex> g(lock_);
        // The predicate is tested before waiting, so a line logged earlier is enough; false means
        // the time ran out with no line.
        return changed_.wait_for(g, std::chrono::seconds(seconds), [this] { return !lines_.empty(); });
    }
    std::vector<std::string> all() {
        std::lock_guard<std::mutex> g(lock_);
        // Returns a copy made under the lock, so the caller can index it while the server goes on
        // logging.
        return lines_;
    }

private:
    std::mutex lock_;
    std::condition_variable changed_;
    std::vector<std::string> lines_;
};

class HttpServer : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server_.start()); }
    std::string url(const std::string& target) const { return "http://" + server_.address() + target; }
    LocalHttpServer server_;
};

}  // namespace

TEST_F(HttpServer, AnswersCannedRepliesAndRecordsEveryRequest) {
    server_.answerJson("/list", "[1,2]");
    const Got g = fetch(url("/list?version=1.0&key=a%20b"));
    EXPECT_EQ(g.code, CURLE_OK);
    EXPECT_EQ(g.status, 200);
    EXPECT_EQ(g.body, "[1,2]");
    EXPECT_EQ(fetch(url("/nothing")).status, 404);
    const auto asked = server_.requests();
    // The request answered with 404 is recorded too, in order of arrival, and the query keeps its
    // %20 undecoded.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].method, "GET");
    EXPECT_EQ(asked[0].path, "/list");
    EXPECT_EQ(asked[0].query, "version=1.0&key=a%20b");
    EXPECT_EQ(asked[1].query, "");
}

TEST_F(HttpServer, MisbehavesOnRequest) {
    LocalHttpServer::Reply r;
    r.body = "0123456789";
    r.mode = LocalHttpServer::Mode::Truncated;
    server_.answer("/t", r);
    // libcurl reports a partial file when the connection ends before the announced length has
    // come.
    EXPECT_EQ(fetch(url("/t")).code, CURLE_PARTIAL_FILE);
    r.mode = LocalHttpServer::Mode::Split;
    server_.answer("/s", r);
    EXPECT_EQ(fetch(url("/s")).body, "0123456789");
    r.mode = LocalHttpServer::Mode::Oversize;
    r.oversizeBytes = 100000;
    server_.answer("/o", r);
    // The size comes from oversizeBytes, not from the ten-byte body still set in r.
    EXPECT_EQ(fetch(url("/o")).body.size(), 100000u);
    r.mode = LocalHttpServer::Mode::DamagedJson;
    r.body = "{\"a\":1}";
    server_.answer("/d", r);
    EXPECT_NE(fetch(url("/d")).body, "{\"a\":1}");
    server_.answerJson("/e", "", 500);
    EXPECT_EQ(fetch(url("/e")).status, 500);
}

TEST_F(HttpServer, ServesFilesOfItsRootWithRanges) {
    char tmpl[] = "/tmp/http_root_XXXXXX";
    // mkdtemp writes the chosen name over the X's, so the template must be a writable array.
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const std::string root = tmpl;
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the first fetch.
    std::ofstream(root + "/pack.zip", std::ios::binary) << "abcdefgh";
    server_.setRoot(root);
    EXPECT_EQ(fetch(url("/pack.zip")).body, "abcdefgh");
    // Offsets 5 to 7 of the eight bytes are "fgh", answered as 206 and not 200.
    const Got tail = fetch(url("/pack.zip"), "5-");
    EXPECT_EQ(tail.status, 206);
    EXPECT_EQ(tail.body, "fgh");
    EXPECT_EQ(fetch(url("/../etc/passwd")).status, 404);
    EXPECT_EQ(fetch(url("/missing")).status, 404);
    std::remove((root + "/pack.zip").c_str());
    std::remove(root.c_str());
}

// The role-creation screen's dice asks again for another name: the login site's name service
// proposes a different one at each ask.
TEST_F(HttpServer, TheLoginSitesNameServiceProposesAnotherNameAtEachAsk) {
    char tmpl[] = "/tmp/login_site_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const std::string root = tmpl;
    mkdir((root + "/notice").c_str(), 0700);
    for (const char* page : {"page0.xml", "page1.ccbi", "page2.png"}) std::ofstream(root + "/notice/" + page) << page;
    ASSERT_TRUE(publishLoginSite(server_, root, "appstore", "127.0.0.1", 9000, "seed"));
    const std::string first = fetch(url("/cgi-bin/cgi_game_get_name?server_id=1&sex=1")).body;
    const std::string second = fetch(url("/cgi-bin/cgi_game_get_name?server_id=1&sex=1")).body;
    EXPECT_EQ(first, "{\"code\":0,\"reason\":\"星辰客\"}");
    // The first name is pinned exactly for these arguments; the second need only differ and have
    // the same shape.
    EXPECT_NE(second, first);
    EXPECT_NE(second.find("\"code\":0,\"reason\":\""), std::string::npos) << second;
    for (const char* page : {"page0.xml", "page1.ccbi", "page2.png"}) std::remove((root + "/notice/" + page).c_str());
    std::remove((root + "/notice").c_str());
    std::remove(root.c_str());
}

TEST_F(HttpServer, ARouteAnswersFromTheRequestAndACannedReplyComesFirst) {
    server_.route("/echo", [](const LocalHttpServer::Request& r) {
        LocalHttpServer::Reply reply;
        reply.body = r.method + ":" + r.query + ":" + r.body;
        return reply;
    });
    EXPECT_EQ(fetch(url("/echo?a=1")).body, "GET:a=1:");
    std::string body;
    CURL* h = curl_easy_init();
    const std::string form = "x=1&y=2";
    curl_easy_setopt(h, CURLOPT_URL, url("/echo").c_str());
    // Setting the fields makes the request a POST. libcurl keeps the pointer and does not copy the
    // text, so form must live until the transfer is done; the URL above is copied, so a temporary
    // will do there.
    curl_easy_setopt(h, CURLOPT_POSTFIELDS, form.c_str());
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, keep);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &body);
    EXPECT_EQ(curl_easy_perform(h), CURLE_OK);
    curl_easy_cleanup(h);
    EXPECT_EQ(body, "POST::x=1&y=2");
    EXPECT_EQ(server_.requestsFor("/echo").back().body, "x=1&y=2");
    server_.answerJson("/echo", "{}");
    EXPECT_EQ(fetch(url("/echo")).body, "{}");
    // Forgetting drops the canned reply but not the route under the same path, which answers
    // again.
    server_.forget("/echo");
    EXPECT_EQ(fetch(url("/echo")).body, "GET::");
}

// The 1020 connections take 2040 descriptors, so the limit of 4096 leaves ample room for the fetch
// and the rest of the process.
TEST_F(HttpServer, AnswersWhileAThousandIdleAndTwentyStalledConnectionsAreOpen) {
    // Both ends of every connection live in this process.
    ASSERT_TRUE(roomForDescriptors(4096)) << "the hard open-file limit is below 4096";
    server_.answerJson("/ordinary", "{\"ok\":1}");
    Crowd idle, stalled;
    ASSERT_TRUE(idle.join(server_.port(), 1000, ""));
    // The text stops inside a header, without the blank line that ends the headers, so the server
    // keeps waiting for the rest.
    ASSERT_TRUE(stalled.join(server_.port(), 20, "GET /ordinary HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Half: "));
    const auto begun = std::chrono::steady_clock::now();
    const Got g = fetch(url("/ordinary"), nullptr, 5);
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begun);
    RecordProperty("ordinary_request_ms", static_cast<int>(took.count()));
    EXPECT_EQ(g.code, CURLE_OK);
    EXPECT_EQ(g.status, 200);
    EXPECT_EQ(g.body, "{\"ok\":1}");
}

TEST(HttpServerBound, BeyondItsBoundANewConnectionClosesTheOldestIdleOne) {
    LocalHttpServer server;
    Lines lines;
    server.setLog(lines.sink());
    server.setConnectionLimit(8);
    ASSERT_TRUE(server.start());
    server.answerJson("/ordinary", "{}");
    Crowd crowd;
    ASSERT_TRUE(crowd.join(server.port(), 8, ""));
    // join() returns once the kernel has made the connections, which can be before the server has
    // taken them. The logged line shows that it counts all eight, so the next one is surely beyond
    // the bound.
    ASSERT_TRUE(lines.waitForOne(10));
    EXPECT_EQ(lines.all().at(0), "8 connections open, the most it keeps; each new one closes the oldest idle one");
    // The crowd stays; a ninth is answered well before the 10 s idle limit would free a place.
    Crowd late;
    ASSERT_TRUE(late.join(server.port(), 1, "GET /ordinary HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
    const std::string heard = late.hear(0, 5);
    EXPECT_THAT(heard, ::testing::StartsWith("HTTP/1.1 200"));
    EXPECT_THAT(heard, ::testing::EndsWith("\r\n\r\n{}"));
    EXPECT_TRUE(crowd.closedByServer(0, 5)) << "the oldest idle connection stays open";
    // Looked at before the next fetch, which is a newcomer itself and could cost another idle
    // connection its place.
    for (size_t i = 1; i < 8; ++i) EXPECT_FALSE(crowd.closedByServer(i, 0)) << "idle connection " << i;
    EXPECT_EQ(fetch("http://" + server.address() + "/ordinary", nullptr, 5).body, "{}");
    EXPECT_EQ(server.requestsFor("/ordinary").size(), 2u);
    // Reaching the bound is logged once, not again for the later newcomers.
    EXPECT_EQ(lines.all().size(), 1u);
}

TEST(HttpServerBound, AConnectionThatHasBegunItsRequestIsNeverClosedForANewcomer) {
    LocalHttpServer server;
    server.setLog([](const std::string&) {});
    server.setConnectionLimit(4);
    LocalHttpServer::Reply slow;
    slow.body = "{}";
    slow.mode = LocalHttpServer::Mode::Hang;
    server.answer("/slow", slow);
    server.answerJson("/ordinary", "{}");
    ASSERT_TRUE(server.start());
    Crowd busy, idle;
    ASSERT_TRUE(busy.join(server.port(), 2, "GET /slow HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Waits until both requests are recorded. Before that the server could still take these
    // connections for idle ones, and as the oldest they would be the first to go.
    while (server.requestsFor("/slow").size() < 2 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(server.requestsFor("/slow").size(), 2u);
    // The idle pair joins last and fills the four places. A server that went by age alone would
    // now close a busy connection for the fetch below.
    ASSERT_TRUE(idle.join(server.port(), 2, ""));
    EXPECT_EQ(fetch("http://" + server.address() + "/ordinary", nullptr, 5).body, "{}");
    EXPECT_TRUE(idle.closedByServer(0, 5));
    EXPECT_FALSE(busy.closedByServer(0, 0));
    EXPECT_FALSE(busy.closedByServer(1, 0));
}
