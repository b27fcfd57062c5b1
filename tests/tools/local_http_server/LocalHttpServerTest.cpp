#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <curl/curl.h>

#include "LocalHttpServer.h"

namespace {

struct Got {
    CURLcode code;
    long status;
    std::string body;
};

size_t keep(char* data, size_t size, size_t n, void* target) {
    static_cast<std::string*>(target)->append(data, size * n);
    return size * n;
}

// A plain libcurl client, written here so the server is checked without the game's code.
Got fetch(const std::string& url, const char* range = nullptr) {
    Got g{CURLE_OK, 0, ""};
    CURL* h = curl_easy_init();
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, keep);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &g.body);
    curl_easy_setopt(h, CURLOPT_TIMEOUT, 10L);
    if (range != nullptr) curl_easy_setopt(h, CURLOPT_RANGE, range);
    g.code = curl_easy_perform(h);
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &g.status);
    curl_easy_cleanup(h);
    return g;
}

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
    EXPECT_EQ(fetch(url("/t")).code, CURLE_PARTIAL_FILE);
    r.mode = LocalHttpServer::Mode::Split;
    server_.answer("/s", r);
    EXPECT_EQ(fetch(url("/s")).body, "0123456789");
    r.mode = LocalHttpServer::Mode::Oversize;
    r.oversizeBytes = 100000;
    server_.answer("/o", r);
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
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const std::string root = tmpl;
    std::ofstream(root + "/pack.zip", std::ios::binary) << "abcdefgh";
    server_.setRoot(root);
    EXPECT_EQ(fetch(url("/pack.zip")).body, "abcdefgh");
    const Got tail = fetch(url("/pack.zip"), "5-");
    EXPECT_EQ(tail.status, 206);
    EXPECT_EQ(tail.body, "fgh");
    EXPECT_EQ(fetch(url("/../etc/passwd")).status, 404);
    EXPECT_EQ(fetch(url("/missing")).status, 404);
    std::remove((root + "/pack.zip").c_str());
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
    curl_easy_setopt(h, CURLOPT_POSTFIELDS, form.c_str());
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, keep);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &body);
    EXPECT_EQ(curl_easy_perform(h), CURLE_OK);
    curl_easy_cleanup(h);
    EXPECT_EQ(body, "POST::x=1&y=2");
    EXPECT_EQ(server_.requestsFor("/echo").back().body, "x=1&y=2");
    server_.answerJson("/echo", "{}");
    EXPECT_EQ(fetch(url("/echo")).body, "{}");
    server_.forget("/echo");
    EXPECT_EQ(fetch(url("/echo")).body, "GET::");
}
