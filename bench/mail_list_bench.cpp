// The mail box's list rebuilt from a 200-mail list answer (106) with the reward mails of the
// web service merged in, sorted newest first, beside parsing the same answer alone. The reward
// mails come from a local HTTP service once, as many as its 2,047-byte reply holds (30). Both
// sides alternate each iteration; the counters give each in microseconds and their ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "LocalHttpServer.h"
#include "MailListAnswer.pb.h"
#include "modules/login/HttpServiceSettings.h"
#include "modules/login/SideTransfers.h"
#include "modules/tower/ui/email/EmailSysUIModle.h"
#include "modules/tower/ui/social/EmailDataCgiManage.h"

namespace {

// Each iteration parses the same serialized answer twice, and one of the two passes goes on to
// hand it to the mail model, so the difference between the sides is the cost of the rebuild. The
// reward mails must be in the EmailDataCgiManage singleton before the loop starts; they are
// fetched once, and the benchmark stops with an error if they do not all arrive. Only the rebuild
// side is reported as the benchmark's own time.
constexpr int kServerMails = 200, kRewardMails = 30;

std::string listAnswer() {
    MailListAnswer a;
    a.set_result(0);
    for (int i = 0; i < kServerMails; ++i) {
        MailEntry* e = a.add_mailentry();
        e->set_mailid(1000 + i);
        // 7919 and 100000 have no common factor, so the 200 times are all different; they climb to
        // 95028 at i = 12 and drop to 2947 at i = 13.
        e->set_sendtime(static_cast<uint32_t>((i * 7919) % 100000));  // out of order
        e->set_attachreceived(i % 3 == 0 ? 2 : 0);
        e->set_readed(i % 2);
        MailData* d = e->mutable_maildata();
        d->set_sendername("System");
        d->set_content("Your reward for the arena season is attached.");
        d->set_title("Arena " + std::to_string(i));
        d->set_type(0);
        d->set_mailid(1000 + i);
        d->set_gold(500);
        d->set_exp(0);
        d->set_diamond(0);
        d->set_power(10);
        d->set_competitivegold(0);
        d->set_dragonsoul(0);
        d->add_attachitemid(10001);
        d->add_attachitemnum(1);
    }
    return a.SerializeAsString();
}

std::string rewardReply() {
    std::string body = "{\"code\":0,\"reward\":[";
    for (int i = 0; i < kRewardMails; ++i) {
        if (i != 0) body += ",";
        // The largest time is 29 * 3331 = 96599, inside the range of the server mails, so sorting
        // by time spreads the reward mails among them instead of leaving one block.
        body += "{\"id\":" + std::to_string(i + 1) + ",\"title\":\"\",\"sender\":\"\",\"msg\":\"\",\"ts\":" +
                std::to_string(i * 3331 % 100000) + ",\"item\":[]}";
    }
    return body + "]}";
}

// Fills the reward-mail store from a local service; false when it could not.
bool fillRewardMails(LocalHttpServer& http) {
    if (!http.start()) return false;
    fightNS::HttpServiceSettings& s = fightNS::HttpServiceSettings::get();
    s.cgiHost = "127.0.0.1";
    s.cgiPort = http.port();
    http.answerJson("/cgi-bin/cgi_game_list_update_reward", rewardReply());
    fightNS::EmailDataCgiManage* store = fightNS::EmailDataCgiManage::getInstance();
    store->clear();
    store->requestEmailListCgi();
    // Polling in this loop drives the transfer; the limit keeps a lost reply from hanging the
    // benchmark, and the count check below then yields false.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (store->pendingTransfers() != 0 && std::chrono::steady_clock::now() < deadline) fightNS::SideTransfers::poll();
    return store->getEmailList().size() == static_cast<size_t>(kRewardMails);
}

void BM_MailListRebuiltAgainstParse(benchmark::State& state) {
    LocalHttpServer http;
    if (!fillRewardMails(http)) {
        state.SkipWithError("the reward mails did not arrive");
        return;
    }
    const std::string body = listAnswer();
    using Clock = std::chrono::steady_clock;
    auto seconds = [](Clock::time_point from, Clock::time_point to) { return std::chrono::duration<double>(to - from).count(); };
    double rebuildTime = 0, parseTime = 0;
    bool rebuildFirst = true;
    fightNS::EmailSysUIModle model;
    for (auto _ : state) {
        double block = 0;
        for (int side = 0; side < 2; ++side) {
            MailListAnswer a;
            // The clock starts after the message is constructed and is read again before it is
            // destroyed, so neither counts.
            const Clock::time_point start = Clock::now();
            a.ParseFromString(body);
            // Exactly one side is the rebuild: side 0 when rebuildFirst is true, side 1 when it is
            // false. Swapping after each iteration keeps the gain of warm caches from going to one
            // side only.
            if ((side == 0) == rebuildFirst) {
                model.onUpdateEmailList(a);
                benchmark::DoNotOptimize(model.getMailList().data());
                block = seconds(start, Clock::now());
            } else {
                benchmark::DoNotOptimize(&a);
                parseTime += seconds(start, Clock::now());
            }
        }
        rebuildFirst = !rebuildFirst;
        rebuildTime += block;
        state.SetIterationTime(block);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["rebuild_us"] = rebuildTime * 1e6 / n;
    state.counters["parse_us"] = parseTime * 1e6 / n;
    // Both sides include a parse, so 1 would mean a rebuild that costs nothing and 3 one that
    // costs two further parses.
    state.counters["ratio"] = rebuildTime / parseTime;
    state.counters["mails"] = static_cast<double>(model.getMailList().size());
    http.stop();
}
BENCHMARK(BM_MailListRebuiltAgainstParse)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
