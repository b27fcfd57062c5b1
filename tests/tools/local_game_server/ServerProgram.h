/*
 * Runs the built server as a child process and lets a test follow it through what it prints. The
 * constructor joins the child's stdout and stderr into one pipe, and waitFor() drains that pipe
 * into output_. The methods output() and port() see only what has been drained so far, so a test
 * must wait for a line before it relies on it.
 */
#pragma once
// The local game server as a program, for the tests that start it with its sample world.
#include <signal.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/TestPaths.h"

// The program on a free port, its output read through a pipe.
class ServerProgram {
public:
    explicit ServerProgram(const std::vector<std::string>& args) {
        int out[2];
        if (pipe(out) != 0) return;
        const std::string program = std::string(gameTestBinaryDir()) + "/tools/local_game_server/local_game_server_main";
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], 1);
            dup2(out[1], 2);
            close(out[0]);
            close(out[1]);
            std::vector<char*> argv{const_cast<char*>(program.c_str())};
            for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(program.c_str(), argv.data());
            // Reached only when execv fails; _exit ends the child without running the exit
            // handlers copied from the test program.
            _exit(127);
        }
        // While the parent held a write end, read() would never report the end of the output after
        // the child died.
        close(out[1]);
        fd_ = out[0];
    }
    ~ServerProgram() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        if (fd_ >= 0) close(fd_);
    }
    ServerProgram(const ServerProgram&) = delete;
    ServerProgram& operator=(const ServerProgram&) = delete;

    void signal(int sig) const { kill(pid_, sig); }
    // Reads until `text` is in the output after `from`, or 20 s pass.
    bool waitFor(const std::string& text, size_t from = 0) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (output_.find(text, from) == std::string::npos) {
            if (std::chrono::steady_clock::now() > end || fd_ < 0) return false;
            fd_set in;
            FD_ZERO(&in);
            FD_SET(fd_, &in);
            // Waits in slices of 100 ms, so the deadline is checked even when the child prints
            // nothing.
            timeval wait{0, 100000};
            if (select(fd_ + 1, &in, nullptr, nullptr, &wait) <= 0) continue;
            char buffer[512];
            const ssize_t n = read(fd_, buffer, sizeof buffer);
            if (n <= 0) return false;
            output_.append(buffer, static_cast<size_t>(n));
        }
        return true;
    }
    const std::string& output() const { return output_; }
    // Gives 0 until the line has been read. Wait for its newline first: a line cut at "listening
    // on port 40" would give 40 for 40123.
    uint16_t port() const {
        const std::string key = "listening on port ";
        const size_t at = output_.find(key);
        return at == std::string::npos ? 0 : static_cast<uint16_t>(std::atoi(output_.c_str() + at + key.size()));
    }

private:
    pid_t pid_ = -1;
    int fd_ = -1;
    std::string output_;
};
