/*
 * Builds a new announcement window for each test and plays the part of the downloader: a test
 * writes a configuration into the activity helper's storage, calls the helper's download callback
 * itself, then marks page files as fetched one at a time. SetUp has to run first, because the
 * other methods work through the window it makes and the process-wide helper, which TearDown
 * destroys again.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "comm/TMessage.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "modules/active/ActivityHelper.h"
#include "modules/common/WaitUtil.h"
#include "modules/login/LoginMediatorManager.h"
#include "modules/login/announcementUI/AnnouncementControllor.h"
#include "modules/login/announcementUI/AnnouncementMediator.h"
#include "platform/engine/TempDir.h"
#include "support/ScreenFixture.h"

namespace announcementwindow {

using fightNS::ActivityHelper;
using fightNS::AnnouncementMediator;
using fightNS::LoginMediatorManager;

constexpr const char* kRoot = "http://notice.test/res/";

struct Page {
    const char* kind;  // "res-type"
    const char* file;  // "res"; copied from the sample data's notice pages when it names one
};

// The announcement window of login screen 9 on a layer of the running scene, with an activity
// service of its own whose configuration a test hands over; a test then says which page
// files have arrived.
class Announcements : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the code below would go on to use scene_.
        if (HasFatalFailure()) return;
        // Set before the old helper is destroyed, so an instance created later finds the test's
        // own directory in place.
        cocos2d::FileUtils::getInstance()->setWritablePath(dir_.path() + "/");
        ActivityHelper::destroyInstance();
        fightNS::AnnouncementMediator::isEnterGame = true;
        layer_ = cocos2d::Layer::create();
        scene_->addChild(layer_);
        window_ = static_cast<AnnouncementMediator*>(LoginMediatorManager::getInstance()->getMediator(9, true));
        window_->registerTarget(layer_);
        window_->setVisible(true);
        TMessage::getInstance()->sendMsg(12);
    }
    void TearDown() override {
        LoginMediatorManager::getInstance()->releaseAll();
        fightNS::WaitUtil::stopWaiting();
        ActivityHelper::destroyInstance();
        ScreenTest::TearDown();
    }
    std::string storage() const { return ActivityHelper::getInstance()->getStoragePath(); }
    // The configuration arrives with these pages and no resources to fetch.
    void configure(const std::vector<Page>& pages) {
        std::string config;
        for (const Page& p : pages) {
            if (!config.empty()) config += ",";
            // Values go in unescaped, so kind and file must not contain quotes or backslashes.
            config += std::string("{\"res-type\":\"") + p.kind + "\",\"title\":\"T\",\"res\":\"" + p.file + "\"}";
            const std::string sample = build_ + "/sample_data/notice/" + p.file;
            std::error_code ec;
            // The copy puts the file on disk but does not mark it as downloaded; that is left to
            // present().
            if (std::filesystem::exists(sample))
                std::filesystem::copy_file(sample, storage() + p.file, std::filesystem::copy_options::overwrite_existing, ec);
        }
        arrive("{\"res_root\":\"" + std::string(kRoot) + "\",\"resources\":[],\"config\":[" + config + "]}");
    }
    void arrive(const std::string& document) {
        ActivityHelper* helper = ActivityHelper::getInstance();
        // The temporary stream closes at the end of this statement, so the document is on disk
        // before the helper is called.
        std::ofstream(storage() + "config.json") << document;
        helper->getAnnouncementUrlFromConfig();
        helper->onDownloadJson(helper->getAnnouncementUrl());
    }
    void present(const char* file) { ActivityHelper::getInstance()->insertUrlToDownloadedSet(std::string(kRoot) + file); }
    fightNS::AnnouncementControllor* controllor() const { return window_->getControllor(); }
    float pageX(size_t i) const { return static_cast<cocos2d::Node*>(window_->getPages()[i]->getTarget())->getPositionX(); }
    bool waiting() const { return fightNS::WaitUtil::_layer != nullptr; }
    cocos2d::Vec2 centreOfNode(const char* name) { return centreOf(window_->getNode(name)); }

    TempDir dir_;
    // This and window_ stay null when SetUp returns early.
    cocos2d::Layer* layer_ = nullptr;
    AnnouncementMediator* window_ = nullptr;
};

}  // namespace announcementwindow
