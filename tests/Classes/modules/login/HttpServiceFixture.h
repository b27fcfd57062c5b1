#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <string>
#include <vector>

#include "LocalHttpServer.h"
#include "TableFileWriter.h"
#include "comm/TEventManager.h"
#include "comm/VAzoChannel.h"
#include "engine/FileUtils.h"
#include "game/LoginData.h"
#include "game/ServerTool.h"
#include "inc/GameConfigData.h"
#include "modules/login/HttpServiceSettings.h"
#include "modules/login/ServerManager.h"
#include "modules/login/SideTransfers.h"

// A local HTTP server standing for every side service, a fresh data folder as the only
// search path and the writable path, and a host table whose rows 1 and 2 name "127.0.0.1".
// The service settings aim at the server's port; `second` stands for host-table row 1.
class HttpServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/http_service_test_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
        savedPaths_ = files->getSearchPaths();
        savedWritable_ = files->getWritablePath();
        files->setSearchPaths({dir_ + "/update", dir_});
        files->setWritablePath(dir_);
        ASSERT_TRUE(files->createDirectory(dir_ + "/excelData"));
        LoginData::destroyInstance();
        ASSERT_TRUE(server_.start());
        ASSERT_TRUE(second_.start());
        fightNS::HttpServiceSettings& s = fightNS::HttpServiceSettings::get();
        saved_ = s;
        s.cgiHost = s.feedbackHost = s.listHost = "127.0.0.1";
        s.cgiPort = s.feedbackPort = s.listPort = s.hostRow2Port = server_.port();
        s.hostRow1Port = second_.port();
        writeHostTable({{1, "127.0.0.1"}, {2, "127.0.0.1"}});
        ServerTool* tool = ServerTool::getInstance();
        savedServerId_ = tool->m_serverId;
        tool->m_serverId = -1;
        tool->m_openId.clear();
        tool->m_rawOpenId.clear();
        tool->m_sessionId.clear();
        fightNS::ServerManager* m = fightNS::ServerManager::getInstance();
        m->clearRequestGuard();
        m->parseJson("[]");
        m->setTransferTimeout(fightNS::ServerManager::kDefaultTimeoutSeconds);
        VAzoChannel::setObserver([this](const VAzoChannel::Record& r) {
            auto type = r.find("type");
            if (type != r.end() && type->second == "4") tags_.push_back(r.at("nodeTag") + "/" + r.at("subTag"));
        });
    }

    void TearDown() override {
        fightNS::SideTransfers::cancelAll();
        VAzoChannel::setObserver(nullptr);
        server_.stop();
        second_.stop();
        fightNS::HttpServiceSettings::get() = saved_;
        ServerTool::getInstance()->m_serverId = savedServerId_;
        fightNS::ServerManager::getInstance()->clearRequestGuard();
        LoginData::destroyInstance();
        cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
        files->setSearchPaths(savedPaths_);
        files->setWritablePath(savedWritable_);
        fightNS::GameConfigData::getInstance()->loadDNSData();  // the folder is gone: empty table
        const std::string cmd = "rm -rf '" + dir_ + "'";
        if (std::system(cmd.c_str()) != 0) ADD_FAILURE() << "cannot remove " << dir_;
        // The listeners the test removed are freed, as the next frame's purge would: one added
        // again at the same address by the next test would take its old place in the order,
        // before the listeners that test added first.
        TEventManager::getInstance()->update(0);
    }

    struct HostRow {
        int id;
        const char* host;
    };
    void writeHostTable(const std::vector<HostRow>& rows) {
        std::vector<table_writer::RecordBytes> records;
        for (const HostRow& r : rows) {
            table_writer::RecordBytes rec(sizeof(tagDNSSet));
            rec.i32(0, r.id).text(4, 100, r.host).text(104, 100, r.host);
            records.push_back(rec);
        }
        ASSERT_TRUE(table_writer::writeTableFile(path("excelData/DNSSet.bin"),
                                                 table_writer::simpleTable(sizeof(tagDNSSet), records)));
        ASSERT_EQ(fightNS::GameConfigData::getInstance()->loadDNSData(), 0);
    }

    void writeFile(const std::string& relative, const std::string& text) {
        ASSERT_TRUE(cocos2d::FileUtils::getInstance()->writeStringToFile(text, path(relative))) << relative;
    }

    std::string path(const std::string& relative) const { return dir_ + "/" + relative; }

    // Steps the side-service requests, as the frames would, until every one has ended.
    void settle(int ms = 15000) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (fightNS::SideTransfers::pending() > 0 && std::chrono::steady_clock::now() < deadline) {
            fightNS::SideTransfers::poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_EQ(fightNS::SideTransfers::pending(), 0u) << "a side-service request outlived " << ms << " ms";
    }

    std::string dir_;
    LocalHttpServer server_;
    LocalHttpServer second_;
    std::vector<std::string> tags_;

private:
    std::vector<std::string> savedPaths_;
    std::string savedWritable_;
    fightNS::HttpServiceSettings saved_;
    int savedServerId_ = -1;
};
