#pragma once
#include <string>

#include "inc/CMediator.h"
#include "modules/active/AnnouncementConfig.h"
#include "inc/LayoutMediator.h"

class GUILayer;
namespace cocos2d {
class Label;
class Node;
namespace extension {
class ScrollView;
}
}  // namespace cocos2d

namespace fightNS {

// One rich-text or layout page of the announcement window, on its page node: a title and a
// scroll area showing the top of the content. A missing, empty or damaged file leaves the
// page empty.
class TextAnnouncementMediator : public LayoutMediator {
public:
    TextAnnouncementMediator();
    void inited() override;
    bool isVisiable() override { return true; }
    void initContorler() override;

    void setResPath(const std::string& path) { resPath = path; }
    void setType(AnnouncementResType value) { type = value; }
    void setTitle(std::string title);
    void renderContent();
    void renderText(const std::string& data);
    void renderCCBI();

    cocos2d::extension::ScrollView* getContentScroll() const { return m_contentScroll; }

    AnnouncementResType type = kAnnouncementNone;
    std::string resPath;

private:
    // Sizes and places the content as the scroll area's top-aligned child and shows its top.
    void placeContent(cocos2d::Node* content, float height);
    // The layout file reads whole under the page's class name.
    bool layoutReadable() const;

    cocos2d::extension::ScrollView* m_contentScroll = nullptr;
    cocos2d::Label* m_title = nullptr;
};

}  // namespace fightNS
