/*
 * Gives each table test its own temporary directory and points the engine's file search at that
 * directory alone, so a fixture written by relative path is the one a later load finds. SetUp
 * keeps the former search paths before replacing them, and TearDown puts them back before it
 * deletes the directory.
 */
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "TableFileWriter.h"
#include "engine/FileUtils.h"

// A fresh directory that is the only search path while a test runs.
class TableDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X characters in place, so this must be a writable array.
        char tmpl[] = "/tmp/tables_test_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        saved_ = cocos2d::FileUtils::getInstance()->getSearchPaths();
        cocos2d::FileUtils::getInstance()->setSearchPaths({dir_});
    }

    void TearDown() override {
        cocos2d::FileUtils::getInstance()->setSearchPaths(saved_);
        std::string cmd = "rm -rf '" + dir_ + "'";
        if (std::system(cmd.c_str()) != 0) ADD_FAILURE() << "cannot remove " << dir_;
    }

    std::string path(const std::string& relative) const { return dir_ + "/" + relative; }

    void write(const std::string& relative, const table_writer::TableFile& file) {
        ASSERT_TRUE(table_writer::writeTableFile(path(relative), file)) << relative;
    }

    void writeRaw(const std::string& relative, const std::vector<uint8_t>& bytes) {
        ASSERT_TRUE(table_writer::writeBytes(path(relative), bytes)) << relative;
    }

    std::string dir_;
    std::vector<std::string> saved_;
};
