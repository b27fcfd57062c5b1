/*
 * Drives the event system on a fake clock and checks the text manifests that feed it. A project
 * manifest names a bank and its events, and a sample bank built from memory supplies that bank; an
 * event can be fetched once both are in. Time stands still until a test raises the fixture's now,
 * and update() then lets the system notice. The manifest tests work on the parsers and writers
 * directly, with text that is whole, malformed or cut short.
 */
#include <gtest/gtest.h>

#include <string>

#include "sound/BankManifest.h"
#include "sound/EventSystem.h"

namespace {

struct FinishCount {
    int started = 0;
    int finished = 0;
};

// The cast is unchecked, so the user data registered with this callback must be a FinishCount.
// Other callback types are ignored and still answered with Ok.
sound::Result countCallback(sound::Event*, sound::CallbackType type, void* userData) {
    auto* c = static_cast<FinishCount*>(userData);
    if (type == sound::CallbackType::Started) ++c->started;
    if (type == sound::CallbackType::Finished) ++c->finished;
    return sound::Result::Ok;
}

class EventSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(sound::EventSystem::create(&es), sound::Result::Ok);
        // The function reads the fixture's member on each call, so raising now is enough to move
        // the system's time.
        es->setClock([this] { return now; });
        ASSERT_EQ(es->init(32, 0), sound::Result::Ok);
        // The number after an event is its length in milliseconds, with 0 for one that plays until
        // stopped. The end line gives the number of events, here 2.
        project = "project music\nbank music.fsb\nevent music/hit 500\nevent music/theme 0\nend 2\n";
        bank = "samples music.fsb\n";
    }
    void TearDown() override { es->release(); }

    // Loads the project, then wraps the bank text in a sound and registers it under the name on
    // the project's bank line. A failed ASSERT leaves just this helper; the calling test carries
    // on.
    void loadBoth() {
        ASSERT_EQ(es->load(project.data(), project.size()), sound::Result::Ok);
        sound::System* sys = nullptr;
        ASSERT_EQ(es->getSystem(&sys), sound::Result::Ok);
        sound::Sound* s = nullptr;
        // The sound is opened on the fixture's own bytes. The bank string is a member, so it
        // outlives the release() in TearDown.
        ASSERT_EQ(sys->createSound(bank.data(), sound::kSound2D | sound::kSoundOpenMemoryPoint, bank.size(), &s),
                  sound::Result::Ok);
        ASSERT_EQ(es->preloadFSB("music.fsb", s), sound::Result::Ok);
    }

    sound::EventSystem* es = nullptr;
    double now = 100.0;
    std::string project, bank;
};

TEST_F(EventSystemTest, EventNeedsItsProjectAndItsPreloadedBank) {
    sound::Event* e = nullptr;
    EXPECT_EQ(es->getEvent("music/hit", sound::EventMode::InfoOnlyFromLoaded, &e), sound::Result::ErrEventNotFound);
    ASSERT_EQ(es->load(project.data(), project.size()), sound::Result::Ok);
    // The name is known now, so the error changes from an unknown event to a missing bank, and the
    // output pointer stays null.
    EXPECT_EQ(es->getEvent("music/hit", sound::EventMode::InfoOnlyFromLoaded, &e), sound::Result::ErrBankNotLoaded);
    EXPECT_EQ(e, nullptr);
    // This loads the same project a second time, which must be accepted.
    loadBoth();
    EXPECT_EQ(es->getEvent("music/hit", sound::EventMode::InfoOnlyFromLoaded, &e), sound::Result::Ok);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(es->getEvent("music/nothing", sound::EventMode::InfoOnlyFromLoaded, &e), sound::Result::ErrEventNotFound);
}

TEST_F(EventSystemTest, OneInstancePerNameAndEffectsRunOutAtUpdate) {
    loadBoth();
    sound::Event* a = nullptr;
    sound::Event* b = nullptr;
    ASSERT_EQ(es->getEvent("music/hit", sound::EventMode::Default, &a), sound::Result::Ok);
    ASSERT_EQ(es->getEvent("music/hit", sound::EventMode::Default, &b), sound::Result::Ok);
    // Both requests yield one shared instance, so a callback or volume set through one pointer
    // also holds for the other.
    EXPECT_EQ(a, b);
    FinishCount c;
    a->setCallback(&countCallback, &c);
    a->start();
    // The effect lasts 500 ms. The checks sit at 499 and 501 ms, just off the border, so
    // floating-point rounding of now cannot decide the result.
    now += 0.499;
    es->update();
    EXPECT_TRUE(a->isPlaying());
    now += 0.002;
    es->update();
    EXPECT_FALSE(a->isPlaying());
    EXPECT_EQ(c.started, 1);
    EXPECT_EQ(c.finished, 1);
}

TEST_F(EventSystemTest, MusicPlaysUntilStoppedAndTheJournalKeepsEveryCall) {
    loadBoth();
    sound::Event* m = nullptr;
    ASSERT_EQ(es->getEvent("music/theme", sound::EventMode::Default, &m), sound::Result::Ok);
    FinishCount c;
    m->setCallback(&countCallback, &c);
    m->start();
    // A length of 0 sets no end: after an hour and an update the event is still playing.
    now += 3600;
    es->update();
    EXPECT_TRUE(m->isPlaying());
    m->setVolume(0.25f);
    m->stop(false);
    EXPECT_FALSE(m->isPlaying());
    EXPECT_EQ(c.finished, 1);
    m->stop(true);  // already stopped: recorded, no second finish
    EXPECT_EQ(c.finished, 1);
    // The journal records calls, not effects: two stops are listed although just one finish was
    // reported. Its first entry is the init from SetUp, with the 32 passed there as its value.
    const auto& j = es->journal();
    EXPECT_EQ(j.count("start", "music/theme"), 1);
    EXPECT_EQ(j.count("volume", "music/theme"), 1);
    EXPECT_EQ(j.count("stop", "music/theme"), 2);
    EXPECT_EQ(j.entries().front().call, "init");
    EXPECT_FLOAT_EQ(j.entries().front().value, 32.0f);
}

TEST_F(EventSystemTest, TestHookFinishesAPlayingEvent) {
    loadBoth();
    sound::Event* m = nullptr;
    ASSERT_EQ(es->getEvent("music/theme", sound::EventMode::Default, &m), sound::Result::Ok);
    FinishCount c;
    m->setCallback(&countCallback, &c);
    m->start();
    // The theme has no length that could run out, so the hook is a way to end it without stop().
    // It reports the finish through the normal callback and returns false for a name it does not
    // know.
    EXPECT_TRUE(es->finishEvent("music/theme"));
    EXPECT_FALSE(m->isPlaying());
    EXPECT_EQ(c.finished, 1);
    EXPECT_FALSE(es->finishEvent("music/none"));
}

// The name becomes part of the test's name, where gtest wants unique names made of letters, digits
// and underscores.
struct BadManifest {
    const char* name;
    const char* text;
};
class BadProjects : public ::testing::TestWithParam<BadManifest> {};

TEST_P(BadProjects, AreRefusedAndLoadNothing) {
    sound::EventSystem* es = nullptr;
    sound::EventSystem::create(&es);
    es->init(32, 0);
    const std::string text = GetParam().text;
    EXPECT_EQ(es->load(text.data(), text.size()), sound::Result::ErrBadData);
    sound::Event* e = nullptr;
    // Several of the texts hold a valid line for event "a" before the fault. It must not be left
    // behind: a half-loaded project would answer ErrBankNotLoaded here instead.
    EXPECT_EQ(es->getEvent("a", sound::EventMode::Default, &e), sound::Result::ErrEventNotFound);
    es->release();
}

// A good file has a bank before its events, whole non-negative lengths, known keywords, and a last
// line, closed by a newline, that counts the events. "end 12" for one event starts with the right
// digit, so it also shows that the number is read in full.
INSTANTIATE_TEST_SUITE_P(Manifests, BadProjects, ::testing::Values(
    BadManifest{"noBank", "project p\nevent a 1\nend 1\n"},
    BadManifest{"negativeDuration", "project p\nbank b\nevent a -1\nend 1\n"},
    BadManifest{"wordAsDuration", "project p\nbank b\nevent a long\nend 1\n"},
    BadManifest{"unknownKeyword", "project p\nbank b\nsample a\nend 0\n"},
    BadManifest{"binaryJunk", "\x01\x02\x03"},
    BadManifest{"noEndLine", "project p\nbank b\nevent a 1\n"},
    BadManifest{"endCountsTooFew", "project p\nbank b\nevent a 1\nevent c 2\nend 1\n"},
    BadManifest{"endCountsTooMany", "project p\nbank b\nevent a 1\nend 12\n"},
    BadManifest{"lineAfterTheEnd", "project p\nbank b\nevent a 1\nend 1\nevent c 2\n"},
    BadManifest{"noLastNewline", "project p\nbank b\nevent a 1\nend 1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BankManifest, WrittenProjectReadsBack) {
    sound::ProjectManifest p{"city", "city.fsb", {{"city/bgm", 0}, {"city/click", 120}}};
    const std::string text = sound::writeProject(p);
    sound::ProjectManifest q;
    std::string error;
    ASSERT_TRUE(sound::parseProject(text.data(), text.size(), q, error)) << error;
    EXPECT_EQ(q.name, "city");
    EXPECT_EQ(q.bank, "city.fsb");
    ASSERT_EQ(q.events.size(), 2u);
    EXPECT_EQ(q.events[1].name, "city/click");
    EXPECT_EQ(q.events[1].durationMs, 120);
}

// A manifest cut short anywhere, even at a line's end or inside a number, is refused: the
// first cut that reads back whole is the whole file.
TEST(BankManifest, EveryCutOfAWrittenFileIsRefused) {
    const std::string project = sound::writeProject({"city", "city.fsb", {{"city/bgm", 0}, {"city/click", 120}}});
    const std::string bank = sound::writeSampleBank("city.fsb");
    ASSERT_EQ(project, "project city\nbank city.fsb\nevent city/bgm 0\nevent city/click 120\nend 2\n");
    // Passing a shorter length cuts the text without copying it, so the parser must go by the
    // length and not look for a terminator. The last cut drops just the final newline, leaving
    // "end 2", and must fail as well.
    for (size_t cut = 0; cut < project.size(); ++cut) {
        sound::ProjectManifest p;
        std::string error;
        EXPECT_FALSE(sound::parseProject(project.data(), cut, p, error)) << cut;
    }
    for (size_t cut = 0; cut < bank.size(); ++cut) {
        std::string name, error;
        EXPECT_FALSE(sound::parseSampleBank(bank.data(), cut, name, error)) << cut;
    }
}

TEST(EventSystemUninitialised, RefusesWork) {
    sound::EventSystem* es = nullptr;
    sound::EventSystem::create(&es);
    // This text has no end line, yet load() answers ErrNotInitialised: the state is checked before
    // the text is judged. An init whose first argument is 0 is refused, and release() must work
    // even though init never succeeded.
    const std::string text = "project p\nbank b\n";
    EXPECT_EQ(es->load(text.data(), text.size()), sound::Result::ErrNotInitialised);
    EXPECT_EQ(es->init(0, 0), sound::Result::ErrInvalidParam);
    es->release();
}

}  // namespace
