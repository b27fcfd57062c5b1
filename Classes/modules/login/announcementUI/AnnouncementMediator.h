#pragma once
#include <vector>

#include "inc/CMediator.h"
#include "modules/active/AnnouncementConfig.h"
#include "inc/LayoutMediator.h"

class EnterFrameCallSystem;
class GUILayer;
namespace cocos2d {
class Node;
namespace extension {
class ScrollView;
}
}  // namespace cocos2d

namespace fightNS {

class AnnouncementControllor;

// One page position of the announcement window: its entry and whether its page is made.
struct _PageCellInfo {
    bool isRendered = false;
    AnnouncementConfig* config = nullptr;  // not owned
};

// The paged announcement window of the first login scene (login screen 9, town screen 135):
// up to eight pages of 1100 by 465 in a scroll window, made one per frame, in any order, as
// their files become present, with a dot per page and arrows to page. Waits for the activity
// service's configuration under the waiting indicator; confirm opens the account login.
// Main thread only.
class AnnouncementMediator : public LayoutMediator {
public:
    static constexpr int kMaxPages = 8;
    // A configuration that has not come by then is not waited for with the indicator turning:
    // the window shows what it has; a later one still makes its pages.
    static constexpr float kConfigPatienceSeconds = 1.0f;
    static constexpr float kPageWidth = 1100.0f;
    static constexpr float kPageHeight = 465.0f;
    static constexpr float kDotSpacing = 26.0f;

    // Read when local message 12 arrives: false after leaving the main city by a role switch.
    static bool isEnterGame;

    AnnouncementMediator();
    ~AnnouncementMediator() override;
    void inited() override;
    bool isVisiable() override;
    void initContorler() override;

    AnnouncementControllor* getControllor() const;
    // Shows or hides the view and its touches; hiding pauses both frame callbacks.
    void setVisible(bool visible);
    void setNodesVisible(bool visible);
    void startWaitingConfig();
    void initPageInfos();
    void RenderPagesEachFrame();
    void appendAnnouncement(int index, _PageCellInfo* cell);
    void alignDots();

    cocos2d::extension::ScrollView* getPageWindow() const { return m_pageWindow; }
    cocos2d::Node* getNode(const char* name) const;
    cocos2d::Node* getDot(int k) const { return m_dots[k]; }
    cocos2d::Node* getDotBack(int k) const { return m_dotBacks[k]; }
    const std::vector<CMediator*>& getPages() const { return m_pages; }
    int getRenderedCount() const { return m_renderedCount; }

private:
    void waitConfig(float dt);
    void renderEachFrame(float dt);
    static void releaseCall(EnterFrameCallSystem*& call);

    cocos2d::Node* m_notice = nullptr;
    cocos2d::Node* m_dots[kMaxPages] = {};
    cocos2d::Node* m_dotBacks[kMaxPages] = {};
    cocos2d::extension::ScrollView* m_pageWindow = nullptr;
    std::vector<_PageCellInfo*> m_cells;
    std::vector<CMediator*> m_pages;
    EnterFrameCallSystem* m_waitCall = nullptr;
    float m_waitedSeconds = 0;  // for the configuration
    bool m_gaveUpWaiting = false;
    EnterFrameCallSystem* m_renderCall = nullptr;
    int m_renderedCount = 0;
};

}  // namespace fightNS
