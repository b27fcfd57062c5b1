/*
 * Saves the global search paths, puts a test's own directory in front of them and restores them
 * afterwards, so files written through the helpers are found before others of the same relative
 * name. The directory is named after the suite and the test, which keeps two tests from sharing
 * files.
 */
#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "ToolDataWriter.h"
#include "engine/FileUtils.h"
#include "support/ProcessTempDir.h"

// A resource root of its own per test, first among the search paths, with helpers that write
// role files and action sets into it through the tool-data writer.
class RoleFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = processTempDir() + "role_files_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
        auto* fu = cocos2d::FileUtils::getInstance();
        fu->createDirectory(root_ + "role");
        // Taken before root_ is added, so restoring it also drops root_.
        saved_ = fu->getSearchPaths();
        fu->addSearchPath(root_, true);
    }
    void TearDown() override { cocos2d::FileUtils::getInstance()->setSearchPaths(saved_); }

    // A failed ASSERT returns from this helper only; the calling test runs on unless it checks
    // HasFatalFailure.
    void writeRole(const std::string& name, const toolData::ERoleSetD& role) {
        std::string error;
        ASSERT_TRUE(tooldata_writer::writeToolData(root_ + tooldata_writer::roleFilePath(name), role, error)) << error;
    }
    void writeAct(const std::string& name, const toolData::actionDataSet::ActSetD& act) {
        std::string error;
        ASSERT_TRUE(tooldata_writer::writeToolData(root_ + tooldata_writer::actionSetPath(name), act, error)) << error;
    }
    void writeBytes(const std::string& rel, const std::string& bytes) {
        std::ofstream(root_ + rel, std::ios::binary | std::ios::trunc) << bytes;
    }

    std::string root_;
    std::vector<std::string> saved_;
};
