/*
 * Fills one announcement page from a file. After inited has loaded the page layout, the caller
 * sets path and type and then calls renderContent, which picks rich text or a nested layout by
 * type. Both ways put their content into the container made for the scroll area and finish in
 * placeContent, which brings the top into view. Without a scroll area they draw nothing.
 */
#include "modules/login/announcementUI/TextAnnouncementMediator.h"

#include <ctime>

#include "comm/GameDebugger.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/ScrollView.h"
#include "engine/cocosbuilder/CCBReader.h"
#include "engine/cocosbuilder/NodeLoader.h"
#include "engine/cocosbuilder/NodeLoaderLibrary.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "modules/common/RichTextNode.h"
#include "modules/common/ScrollPage.h"
#include "modules/login/announcementUI/TextAnnouncementControllor.h"

namespace fightNS {
namespace {
const char* kTag = "cocos2d-x debug info";
const char* kLayoutClass = "Notify";

// Counts processor time, not elapsed time: 25000 ticks at 1000000 a second give 0.025.
double secondsSince(std::clock_t start) { return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC; }
}  // namespace

TextAnnouncementMediator::TextAnnouncementMediator() : LayoutMediator(Leave::Purge) {}

void TextAnnouncementMediator::initContorler() { m_controller = new TextAnnouncementControllor(); }

void TextAnnouncementMediator::inited() {
    loadLayout("ui/login_system/Notice1_1.ccbi", "activity_layer");
    m_view->setTouchEnabled(false);
    m_contentScroll = dynamic_cast<cocos2d::extension::ScrollView*>(node("content_scroll"));
    if (m_contentScroll != nullptr) m_contentScroll->setContainer(cocos2d::Layer::create());
    m_title = dynamic_cast<cocos2d::Label*>(node("title"));
    if (m_title != nullptr) {
        const cocos2d::Color3B colour = m_title->getColor();
        // The layout's colour has to be read before the node is reset to white. It moves to the
        // text colour, because a node colour tints the whole label and would also change the
        // outline.
        m_title->setTextColor(cocos2d::Color4B(colour.r, colour.g, colour.b, 255));
        m_title->setColor(cocos2d::Color3B(255, 255, 255));
        m_title->enableOutline(cocos2d::Color4B(254, 253, 3, 255), 1);
    }
}

void TextAnnouncementMediator::setTitle(std::string title) {
    if (m_title != nullptr) m_title->setString(title);
}

void TextAnnouncementMediator::renderContent() {
    if (resPath.empty()) {
        GameDebugger::sendLog(kTag, 0, "Warning: TextAnnouncementMediator - can not find Res!");
        return;
    }
    const std::clock_t start = std::clock();
    switch (type) {
        case kAnnouncementCcbi:
            renderCCBI();
            GameDebugger::sendLog(kTag, 0, "==Render CCBI Spend Time: %f", secondsSince(start));
            break;
        case kAnnouncementImg:
            GameDebugger::sendLog(kTag, 0, "Warning: TextAnnouncementMediator - Not Support Type IMG!");
            break;
        case kAnnouncementXml: {
            const std::string text = cocos2d::FileUtils::getInstance()->getStringFromFile(resPath);
            // An unreadable or empty file gives an empty string, and the page then keeps what it
            // shows.
            if (!text.empty()) renderText(text);
            GameDebugger::sendLog(kTag, 0, "==Render XML Spend Time: %f", secondsSince(start));
            break;
        }
        // The initial kAnnouncementNone ends here and draws nothing.
        default:
            break;
    }
}

void TextAnnouncementMediator::placeContent(cocos2d::Node* content, float height) {
    placePageAtTop(m_contentScroll, content, height);
}

void TextAnnouncementMediator::renderText(const std::string& data) {
    if (m_contentScroll == nullptr) return;
    GameDebugger::sendLog(kTag, 0, "== Start Render Text Notify; fn:%s", "renderText");
    // Clearing first lets a second call replace the text instead of laying it over the old one.
    m_contentScroll->getContainer()->removeAllChildren();
    RichTextNode* node = RichTextNode::create();
    node->renderHtml(data.c_str(), static_cast<int>(data.size()));
    m_contentScroll->getContainer()->addChild(node);
    placeContent(node, node->getContentSize().height);
    GameDebugger::sendLog(kTag, 0, "== End Render Text Notify; fn:%s", "renderText");
}

// Tests with the same path and class name that renderCCBI then loads with, so the check speaks for
// that load.
bool TextAnnouncementMediator::layoutReadable() const { return layoutFileReads(resPath, kLayoutClass); }

void TextAnnouncementMediator::renderCCBI() {
    if (m_contentScroll == nullptr) return;
    // The file comes from outside: one that does not read leaves the page empty.
    if (!layoutReadable()) {
        GameDebugger::sendLog(kTag, 0, "Error: announcement layout does not read: %s", resPath.c_str());
        return;
    }
    auto* layout = new GUINode();
    layout->loadCCBI(resPath.c_str(), kLayoutClass);
    m_contentScroll->getContainer()->addChild(layout);
    // The container took its own reference in addChild, so this drops the one from new; layout
    // stays valid below for as long as the container holds it.
    layout->release();
    cocos2d::Node* root = layout->getRegisterNodeByName("root");
    if (root == nullptr) {
        GameDebugger::sendLog(kTag, 0, "Error: announcement layout has no root: %s", resPath.c_str());
        return;
    }
    placeContent(root, root->getContentSize().height);
}

}  // namespace fightNS
