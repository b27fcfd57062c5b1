/*
 * Sends standard error to a file in a temporary directory, logs through cocos2d::log, then reads
 * the file back to check exactly what was written. The redirection lasts for an inner scope in
 * each test, and the file is read only after that scope has restored the descriptor.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <thread>

#include "TempDir.h"
#include "engine/Log.h"

namespace {

// Standard error goes to a file while the guard lives.
class StderrToFile {
public:
    explicit StderrToFile(const std::string& path) {
        // Flushed so that text already buffered goes to the old target and not into the file.
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0600);
        ::dup2(fd, STDERR_FILENO);
        ::close(fd);
    }
    ~StderrToFile() {
        // Anything still buffered belongs in the file, so it is flushed before the descriptor is
        // switched back.
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }

private:
    int saved_ = -1;
};

}  // namespace

TEST(Log, LinesOfTwoThreadsNeverJoin) {
    constexpr int kLines = 3000;
    const std::string a(40, 'a');
    const std::string b(40, 'b');
    TempDir dir;
    const std::string path = dir.path() + "/stderr.txt";
    {
        StderrToFile redirect(path);
        auto writer = [](const std::string* text) {
            for (int i = 0; i < kLines; ++i) cocos2d::log("%s %d", text->c_str(), i % 10);
        };
        std::thread first(writer, &a);
        std::thread second(writer, &b);
        // Both threads must end before redirect does, or late lines would miss the file.
        first.join();
        second.join();
    }
    std::ifstream in(path);
    std::map<std::string, int> seen;
    std::string line;
    int total = 0;
    while (std::getline(in, line)) {
        ++total;
        const std::string text = line.substr(0, line.size() < 40 ? line.size() : 40);
        // 40 letters, a space and one digit make 42; i % 10 keeps the number to a single digit.
        const bool whole = line.size() == 42 && (text == a || text == b) && line[40] == ' ';
        if (!whole) ++seen["broken"];
        else ++seen[text];
    }
    EXPECT_EQ(total, 2 * kLines);
    EXPECT_EQ(seen["broken"], 0);
    EXPECT_EQ(seen[a], kLines);
    EXPECT_EQ(seen[b], kLines);
}

TEST(Log, ALineLongerThanTheStackBufferIsWrittenWhole) {
    TempDir dir;
    const std::string path = dir.path() + "/stderr.txt";
    const std::string text(5000, 'x');
    {
        StderrToFile redirect(path);
        cocos2d::log("%s", text.c_str());
    }
    std::ifstream in(path);
    // Read whole rather than by lines, so a stray or missing newline shows up too.
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(all, text + "\n");
}

TEST(Log, QuietDropsEveryLineUntilLifted) {
    TempDir dir;
    const std::string path = dir.path() + "/stderr.txt";
    {
        StderrToFile redirect(path);
        cocos2d::log("before");
        cocos2d::setLogQuiet(true);
        cocos2d::log("dropped %d", 1);
        // Lifted inside the scope, so that "after" can show that logging resumes.
        cocos2d::setLogQuiet(false);
        cocos2d::log("after");
    }
    std::ifstream in(path);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(all, "before\nafter\n");
}
