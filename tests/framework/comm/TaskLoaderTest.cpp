#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "comm/QueueMessage.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TEventHandle.h"
#include "comm/Task.h"
#include "comm/TaskLoader.h"
#include "engine/Director.h"
#include "engine/PoolManager.h"
#include "framework/comm/FakeClock.h"

namespace {

// A task that finishes in its n-th excuse() call and notes each call.
class CountingTask : public Task {
public:
    CountingTask(std::vector<std::string>* journal, const std::string& name, int framesNeeded)
        : journal_(journal), needed_(framesNeeded) {
        m_name = name;
    }
    void excuse() override {
        ++calls;
        journal_->push_back("excuse " + m_name);
        if (calls == needed_) finish();
    }
    int calls = 0;

private:
    std::vector<std::string>* journal_;
    int needed_;
};

class LoaderListener {
public:
    explicit LoaderListener(std::vector<std::string>* journal) : journal_(journal) {}
    void onProgress(TEvent* e) {
        auto* m = static_cast<QueueMessage*>(e->data);
        journal_->push_back("progress " + std::to_string(m->finished) + "/" + std::to_string(m->total) + " " + m->name);
    }
    void onDone(TEvent* e) { journal_->push_back(e->data == nullptr ? "done" : "done with data"); }

private:
    std::vector<std::string>* journal_;
};

class TaskLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        cocos2d::Director::destroyInstance();
        loader_ = new TaskLoader();
        progress_ = TEventHandle<LoaderListener>(&listener_, &LoaderListener::onProgress);
        done_ = TEventHandle<LoaderListener>(&listener_, &LoaderListener::onDone);
        loader_->getDispatcher()->addEventListener(TaskLoader::kEventProgress, progress_);
        loader_->getDispatcher()->addEventListener(TaskLoader::kEventAllFinished, done_);
    }
    void TearDown() override {
        delete loader_;
        frame();
        cocos2d::Director::destroyInstance();
        cocos2d::PoolManager::destroyInstance();
    }
    CountingTask* add(const std::string& name, int framesNeeded) {
        auto* t = new CountingTask(&journal_, name, framesNeeded);
        loader_->addTask(t);
        t->release();
        return t;
    }
    void frame() { cocos2d::Director::getInstance()->mainLoop(1.0f / 60.0f); }
    // Runs one frame and returns what it added to the journal.
    std::vector<std::string> step() {
        const size_t before = journal_.size();
        frame();
        return std::vector<std::string>(journal_.begin() + static_cast<long>(before), journal_.end());
    }

    std::vector<std::string> journal_;
    LoaderListener listener_{&journal_};
    TEventHandle<LoaderListener> progress_;
    TEventHandle<LoaderListener> done_;
    TaskLoader* loader_ = nullptr;
};

TEST_F(TaskLoaderTest, NoTasksFinishesInsideStart) {
    loader_->start();
    EXPECT_EQ(journal_, std::vector<std::string>{"done"});
    EXPECT_TRUE(step().empty());
}

TEST_F(TaskLoaderTest, OneTaskPerFrameThenCompletionOnTheNextFrame) {
    add("map", 1);
    add("sound", 1);
    add("roles", 1);
    loader_->start();
    EXPECT_EQ(journal_, (std::vector<std::string>{"progress 0/3 map", "excuse map"}));
    EXPECT_EQ(step(), (std::vector<std::string>{"progress 1/3 sound", "excuse sound"}));
    EXPECT_EQ(step(), (std::vector<std::string>{"progress 2/3 roles", "excuse roles"}));
    EXPECT_EQ(step(), std::vector<std::string>{"done"});
    EXPECT_TRUE(step().empty());  // paused once done
}

TEST_F(TaskLoaderTest, SlowTaskIsAskedEveryFrameWithTheSameCount) {
    CountingTask* slow = add("effects", 5);
    loader_->start();
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(step(), (std::vector<std::string>{"progress 0/1 effects", "excuse effects"})) << "frame " << k;
    EXPECT_EQ(slow->calls, 5);
    EXPECT_EQ(step(), std::vector<std::string>{"done"});
}

TEST_F(TaskLoaderTest, SameTaskAddedTwiceRunsOnce) {
    CountingTask* t = add("map", 1);
    loader_->addTask(t);
    EXPECT_EQ(loader_->getTaskCount(), 1);
    loader_->start();
    EXPECT_EQ(step(), std::vector<std::string>{"done"});
}

TEST_F(TaskLoaderTest, StartAgainRestartsFromTheFirstTask) {
    add("a", 1);
    loader_->start();
    step();
    journal_.clear();
    loader_->start();
    EXPECT_EQ(journal_, (std::vector<std::string>{"progress 0/1 a", "excuse a"}));
}

// Tasks that take a set time of the wall clock per call, on a loader with a budget of 8 ms a
// frame: a frame keeps taking steps until 8 ms have passed or every task has finished.
class TimedTask : public Task {
public:
    TimedTask(std::vector<std::string>* journal, FakeClock* clock, const std::string& name, int ms, int calls)
        : journal_(journal), clock_(clock), ms_(ms), needed_(calls) {
        m_name = name;
    }
    void excuse() override {
        journal_->push_back("excuse " + m_name);
        clock_->advance(ms_);
        if (++calls_ == needed_) finish();
    }

private:
    std::vector<std::string>* journal_;
    FakeClock* clock_;
    int ms_, needed_, calls_ = 0;
};

struct BudgetCase {
    const char* name;
    std::vector<std::pair<int, int>> tasks;  // ms per call, calls; named A, B, ...
    std::vector<std::vector<std::string>> frames;  // what each frame after start() adds
};

class TaskLoaderBudget : public TaskLoaderTest, public ::testing::WithParamInterface<BudgetCase> {};

TEST_P(TaskLoaderBudget, AFrameTakesStepsInOrderUntilItsBudgetIsSpent) {
    FakeClock clock(1000);
    loader_->setFrameBudget(8000);
    const std::string names = "ABCDE";
    const size_t total = GetParam().tasks.size();
    for (size_t i = 0; i < total; ++i) {
        auto* t = new TimedTask(&journal_, &clock, names.substr(i, 1), GetParam().tasks[i].first,
                                GetParam().tasks[i].second);
        loader_->addTask(t);
        t->release();
    }
    loader_->start();
    journal_.clear();  // start() takes the first step, as without a budget
    std::vector<std::vector<std::string>> frames;
    for (size_t i = 0; i < GetParam().frames.size(); ++i) frames.push_back(step());
    EXPECT_EQ(frames, GetParam().frames);
}

INSTANTIATE_TEST_SUITE_P(Cases, TaskLoaderBudget, ::testing::Values(
    // A in start(); B at 3 ms, C at 6, D ends at 9: past 8, the frame stops. E, then done.
    BudgetCase{"threeMsTasks", {{3, 1}, {3, 1}, {3, 1}, {3, 1}, {3, 1}},
               {{"progress 1/5 B", "excuse B", "progress 2/5 C", "excuse C", "progress 3/5 D", "excuse D"},
                {"progress 4/5 E", "excuse E"},
                {"done"}}},
    // A task longer than the budget still takes its step, one a frame.
    BudgetCase{"longerThanTheBudget", {{1, 1}, {12, 1}, {12, 1}},
               {{"progress 1/3 B", "excuse B"}, {"progress 2/3 C", "excuse C"}, {"done"}}},
    // A task of several calls is asked once a frame, its count unchanged, and the frame that
    // finishes it goes on to the next task.
    BudgetCase{"severalCalls", {{1, 1}, {2, 3}, {2, 1}},
               {{"progress 1/3 B", "excuse B"},
                {"progress 1/3 B", "excuse B"},
                {"progress 1/3 B", "excuse B", "progress 2/3 C", "excuse C"},
                {"done"}}},
    // A task that never finishes while the clock stands still ends each frame after one step.
    BudgetCase{"stillClock", {{0, 1}, {0, 5}},
               {{"progress 1/2 B", "excuse B"}, {"progress 1/2 B", "excuse B"}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
