/*
 * Shows the announcements as pages side by side in a scroll window, building them as their
 * resources arrive. startWaitingConfig polls each frame until the configuration is parsed;
 * waitConfig then makes one cell per announcement and starts the render call. That call builds at
 * most one page a frame and, when none is left, centres the dots and tells the controller the page
 * count. m_cells holds what is to be shown, m_pages the mediators built from it, and
 * m_renderedCount links the two as a countdown.
 */
#include "modules/login/announcementUI/AnnouncementMediator.h"

#include <cstdio>
#include <string>

#include "comm/EnterFrameManager.h"
#include "comm/GameAssert.h"
#include "comm/GameDebugger.h"
#include "comm/TMessage.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/ScrollView.h"
#include "inc/GUILayer.h"
#include "modules/active/ActivityHelper.h"
#include "modules/common/WaitUtil.h"
#include "modules/login/announcementUI/AnnouncementControllor.h"
#include "modules/login/announcementUI/ImageNotifyMediator.h"
#include "modules/login/announcementUI/TextAnnouncementMediator.h"

namespace fightNS {

// While true, the controller's onEnter starts the configuration wait; when false, it only hides
// the paging nodes.
bool AnnouncementMediator::isEnterGame = true;

namespace {
const char* kTag = "cocos2d-x debug info";
const char* kPagingNodes[] = {"ver", "pre", "next", "lobel2"};
}  // namespace

AnnouncementMediator::AnnouncementMediator() : LayoutMediator(Leave::Purge) {}

AnnouncementMediator::~AnnouncementMediator() {
    // Only the cells are deleted; the configs they point to come from ActivityHelper and are not
    // freed here.
    for (_PageCellInfo* cell : m_cells) delete cell;
    for (CMediator* page : m_pages) page->dispose();
    // Both calls hold lambdas that capture this, so they must not outlive the object.
    releaseCall(m_waitCall);
    releaseCall(m_renderCall);
}

// Takes the pointer by reference so that the member itself becomes null; a repeated release then
// does nothing.
void AnnouncementMediator::releaseCall(EnterFrameCallSystem*& call) {
    if (call != nullptr) EnterFrameManager::releaseCall(call);
    call = nullptr;
}

void AnnouncementMediator::initContorler() { m_controller = new AnnouncementControllor(); }

AnnouncementControllor* AnnouncementMediator::getControllor() const {
    return static_cast<AnnouncementControllor*>(m_controller);
}

cocos2d::Node* AnnouncementMediator::getNode(const char* name) const {
    // Gives null when there is no view, which is why the callers test each node before using it.
    return m_view != nullptr ? node(name) : nullptr;
}

void AnnouncementMediator::inited() {
    loadLayout("ui/login_system/LoadingNotice1.ccbi", "anmt_layer");
    // Slot k holds the node numbered k + 1, so m_dots[0] is "spot1". A name the layout lacks is
    // expected as null, and later code checks each slot.
    for (int k = 0; k < kMaxPages; ++k) {
        char name[24];
        std::snprintf(name, sizeof(name), "spot%d", k + 1);
        m_dots[k] = getNode(name);
        std::snprintf(name, sizeof(name), "spot_back_%d", k + 1);
        m_dotBacks[k] = getNode(name);
    }
    if (cocos2d::Node* ver = getNode("ver")) ver->setVisible(false);
    if (cocos2d::Node* first = getNode("chushihua")) first->setVisible(false);
    if (cocos2d::Node* skip = getNode("skipover")) skip->setVisible(true);
    m_notice = getNode("notice1");
    m_pageWindow = cocos2d::extension::ScrollView::create(cocos2d::Size(kPageWidth, kPageHeight), cocos2d::Layer::create());
    m_pageWindow->setContentSize(cocos2d::Size(0, kPageHeight));
    m_pageWindow->setContentOffset(cocos2d::Vec2(0, 0), false);
    m_pageWindow->setClippingToBounds(true);
    // A layer ignores its anchor by default. With this off and the anchor at one half, the
    // position set below is the window's centre.
    m_pageWindow->ignoreAnchorPointForPosition(false);
    m_pageWindow->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    // Dragging would move the pages without changing currentPage or the lit dot, so only turnPage
    // scrolls.
    m_pageWindow->setTouchEnabled(false);
    if (m_notice == nullptr || m_notice->getParent() == nullptr) {
        // Without its place in the layout the pages have nowhere to show; the screen goes on.
        cocos2d::log("announcements: the layout has no node \"notice1\", no pages shown");
        m_pageWindow->setVisible(false);
        // The window still gets a parent: create returns an autoreleased node, and
        // appendAnnouncement and turnPage go on using the pointer.
        m_view->addChild(m_pageWindow);
        return;
    }
    m_pageWindow->setPosition(m_notice->getPosition());
    // One step lower in z-order, so "notice1" is drawn over the pages.
    m_notice->getParent()->addChild(m_pageWindow, m_notice->getLocalZOrder() - 1);
}

bool AnnouncementMediator::isVisiable() { return m_view != nullptr && m_view->isVisible(); }

void AnnouncementMediator::setVisible(bool visible) {
    if (m_view == nullptr) return;
    m_view->setVisible(visible);
    m_view->setTouchEnabled(visible);
    // Hiding the window also halts waiting and page building, which would otherwise go on each
    // frame behind the next screen.
    if (!visible) {
        if (m_waitCall != nullptr) m_waitCall->pause();
        if (m_renderCall != nullptr) m_renderCall->pause();
    }
}

void AnnouncementMediator::setNodesVisible(bool visible) {
    for (int k = 0; k < kMaxPages; ++k) {
        if (m_dots[k] != nullptr) m_dots[k]->setVisible(visible);
        if (m_dotBacks[k] != nullptr) m_dotBacks[k]->setVisible(visible);
    }
    for (const char* name : kPagingNodes)
        if (cocos2d::Node* node = getNode(name)) node->setVisible(visible);
}

void AnnouncementMediator::startWaitingConfig() {
    WaitUtil::startWaiting(false, static_cast<cocos2d::Node*>(getTarget()));
    // A second start replaces the first call instead of running beside it, and the patience below
    // counts from zero again.
    releaseCall(m_waitCall);
    m_waitedSeconds = 0;
    m_gaveUpWaiting = false;
    m_waitCall = EnterFrameManager::createCall();
    m_waitCall->callBack = [this](float dt) { waitConfig(dt); };
    m_waitCall->start();
}

void AnnouncementMediator::waitConfig(float dt) {
    if (!ActivityHelper::getInstance()->getIsConfigParseDone()) {
        m_waitedSeconds += dt;
        // Running out of patience only takes the indicator away and logs once, thanks to the flag.
        // The call keeps running, so a configuration that comes later still gets its pages.
        if (!m_gaveUpWaiting && m_waitedSeconds >= kConfigPatienceSeconds) {
            m_gaveUpWaiting = true;
            WaitUtil::stopWaiting();
            GameDebugger::sendLog(kTag, 0, "announcements: no configuration within %.0f s; the window shows without pages",
                                  static_cast<double>(kConfigPatienceSeconds));
        }
        return;
    }
    // The cells must exist before RenderPagesEachFrame, which takes its count from them.
    initPageInfos();
    RenderPagesEachFrame();
    // Done last, since this is the call that is running the method.
    releaseCall(m_waitCall);
}

void AnnouncementMediator::initPageInfos() {
    const std::vector<AnnouncementConfig*> configs = ActivityHelper::getInstance()->getAnnouncementConfig();
    for (AnnouncementConfig* config : configs) {
        // The cell belongs to this object until the destructor; the config inside it is only
        // borrowed.
        auto* cell = new _PageCellInfo();
        cell->config = config;
        m_cells.push_back(cell);
    }
    // A single page has nowhere to turn to, so the arrows show only from two cells up.
    const bool arrows = m_cells.size() > 1;
    if (cocos2d::Node* pre = getNode("pre")) pre->setVisible(arrows);
    if (cocos2d::Node* next = getNode("next")) next->setVisible(arrows);
}

void AnnouncementMediator::RenderPagesEachFrame() {
    // Despite its name this counts the pages still to be built, from the smaller of the cell count
    // and kMaxPages down to 0.
    m_renderedCount = static_cast<int>(m_cells.size()) < kMaxPages ? static_cast<int>(m_cells.size()) : kMaxPages;
    releaseCall(m_renderCall);
    m_renderCall = EnterFrameManager::createCall();
    m_renderCall->callBack = [this](float dt) { renderEachFrame(dt); };
    m_renderCall->start();
}

// Builds the first unbuilt page whose resource is present, then returns, so the work is spread
// over frames. If the second of three files arrives last, pages 0 and 2 are built first and page 1
// later; the countdown goes 3, 2, 1, 0, and a following frame aligns the dots.
void AnnouncementMediator::renderEachFrame(float) {
    const std::set<std::string> present = ActivityHelper::getInstance()->getDownloadedURL();
    for (int index = 0; index < kMaxPages && index < static_cast<int>(m_cells.size()); ++index) {
        _PageCellInfo* cell = m_cells[index];
        if (cell->isRendered || present.count(cell->config->resUrl) == 0) continue;
        appendAnnouncement(index, cell);
        --m_renderedCount;
        cell->isRendered = true;
        // Page 0 is the one in view at the start, so the indicator can go as soon as it is built.
        if (index == 0) WaitUtil::stopWaiting();
        return;
    }
    // Reached only in a frame that built nothing, so a missing download keeps the call alive and
    // checking.
    if (m_renderedCount == 0) {
        alignDots();
        releaseCall(m_renderCall);
    }
}

void AnnouncementMediator::appendAnnouncement(int index, _PageCellInfo* cell) {
    cocos2d::Node* node = cocos2d::Node::create();
    GAME_ASSERT(node);
    // The place depends on the index and not on the order of building: index 2 is centred two and
    // a half page widths from the left, where two page turns bring it into view.
    node->setPosition(cocos2d::Vec2(kPageWidth * index + kPageWidth / 2, 232));
    m_pageWindow->getContainer()->addChild(node);
    const AnnouncementConfig* config = cell->config;
    switch (config->type) {
        case kAnnouncementXml:
        case kAnnouncementCcbi: {
            auto* page = new TextAnnouncementMediator();
            page->registerTarget(node);
            page->setResPath(config->resPath);
            page->setType(config->type);
            page->setTitle(config->title);
            // Comes after the setters, so the path, type and title are in place when the content
            // is rendered.
            page->renderContent();
            GameDebugger::sendLog(kTag, 0, config->type == kAnnouncementXml ? "appendAnnouncementContent - type: Text"
                                                                            : "appendAnnouncementContent - type: CCBI");
            m_pages.push_back(page);
            break;
        }
        case kAnnouncementImg: {
            auto* page = new ImageNotifyMediator();
            page->registerTarget(node);
            std::string path = config->resPath;
            // The message carries the address of a local string, so a receiver that needs the path
            // after this block must copy it.
            TMessage::getInstance()->sendMsg(ImageNotifyMediator::kMsgPicturePath, &path);
            GameDebugger::sendLog(kTag, 0, "appendAnnouncementContent - type: Image");
            m_pages.push_back(page);
            break;
        }
        default:
            break;
    }
}

void AnnouncementMediator::alignDots() {
    const int n = static_cast<int>(m_pages.size());
    AnnouncementControllor* controllor = getControllor();
    if (m_dots[0] != nullptr && m_notice != nullptr && n > 0) {
        // d is the distance from the first dot to the middle of the row: one spacing for 3 pages,
        // one and a half for 4. Were the spacing 20, with 4 dots starting at 300 and the notice at
        // 400, d is 30 and the shift 70, which puts them at 370, 390, 410 and 430, centred on 400.
        const float d = (n % 2 == 1) ? (n / 2) * kDotSpacing : (n / 2 - 0.5f) * kDotSpacing;
        const float shift = m_notice->getPositionX() - m_dots[0]->getPositionX() - d;
        for (int k = 0; k < n && k < kMaxPages; ++k) {
            if (m_dots[k] != nullptr) {
                m_dots[k]->setVisible(false);
                // The shift is relative to where the dots stand, so a repeated run with the same
                // page count computes 0 and moves nothing.
                m_dots[k]->setPositionX(m_dots[k]->getPositionX() + shift);
            }
            if (m_dotBacks[k] != nullptr) {
                m_dotBacks[k]->setVisible(true);
                m_dotBacks[k]->setPositionX(m_dotBacks[k]->getPositionX() + shift);
            }
        }
    }
    const int current = controllor != nullptr ? controllor->currentPage : 0;
    if (current >= 0 && current < kMaxPages) {
        // Comes after the loop, which has just hidden the lit dots of the pages in use.
        if (m_dots[current] != nullptr) m_dots[current]->setVisible(true);
        if (m_dotBacks[current] != nullptr) m_dotBacks[current]->setVisible(true);
    }
    // From here on turnPage accepts steps; with the earlier count of 0 it refused them.
    if (controllor != nullptr) controllor->pageCount = n;
}

}  // namespace fightNS
