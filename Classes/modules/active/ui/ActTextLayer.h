#pragma once
#include <string>

#include "engine/Node.h"

namespace cocos2d {
class Label;
namespace extension {
class ScrollView;
}
}  // namespace cocos2d
class GUILayer;

namespace fightNS {

// The text activity's tab: an operator's page (a downloaded layout) in a scrolling area under
// the activity's date text, opened at the page's top. A page that does not read, or has no
// node "root", leaves the area empty with a log line.
class ActTextLayer : public cocos2d::Node {
public:
    static ActTextLayer* create(std::string fileName, std::string dateText);
    ~ActTextLayer() override;
    virtual bool initWithFileName(std::string fileName, std::string dateText);

    cocos2d::extension::ScrollView* getScroll() const { return m_scroll; }
    cocos2d::Node* getPage() const { return m_page; }

private:
    GUILayer* m_view = nullptr;
    cocos2d::extension::ScrollView* m_scroll = nullptr;
    cocos2d::Label* m_label = nullptr;
    cocos2d::Node* m_page = nullptr;
};

}  // namespace fightNS
