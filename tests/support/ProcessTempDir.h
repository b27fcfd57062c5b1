#pragma once
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

// A scratch folder of this test program alone, made on first use under the test framework's
// temporary folder and removed with everything in it when the program ends. Whole test
// programs run side by side (CTest, several people, several worktrees): files written to
// fixed names under the shared temporary folder were overwritten by the other program
// halfway through a test. Ends with '/'.
inline const std::string& processTempDir() {
    struct Folder {
        Folder() {
            std::string pattern = ::testing::TempDir() + "test-" + std::to_string(::getpid()) + "-XXXXXX";
            if (::mkdtemp(pattern.data()) != nullptr) path = pattern + "/";
        }
        ~Folder() {
            std::error_code ignored;
            if (!path.empty()) std::filesystem::remove_all(path, ignored);
        }
        std::string path;
    };
    static const Folder folder;
    if (folder.path.empty()) {
        ADD_FAILURE() << "no scratch folder could be made under " << ::testing::TempDir();
    }
    return folder.path;
}
