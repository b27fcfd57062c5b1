#pragma once
#include <string>

#include "engine/Node.h"
#include "modules/active/ActivityType.h"

namespace cocos2d {
class Sprite;
namespace ui {
class Scale9Sprite;
}
}  // namespace cocos2d

namespace fightNS {

// One tab of the activity window's list: the activity's tab picture, a selection frame around
// it and a red dot in the picture's top right corner. A picture that does not load leaves the
// tab without picture and dot (with a log line). Its children are its own.
class ActiveNotifyTabNode : public cocos2d::Node {
public:
    // Null when the node cannot start.
    static ActiveNotifyTabNode* create(const std::string& path);
    virtual bool initWithImage(const std::string& path);

    void setBackground(const std::string& path);
    // A frame of the icon sheets by that name, else a picture file; false for an empty name or
    // when neither exists (the tab then has no frame).
    bool setSelectedFrame(const std::string& name);
    void setSelected(bool selected);
    void setRedDot(bool visible);
    void setType(ActivityType type) { m_type = type; }
    ActivityType getType() const { return m_type; }

    cocos2d::Sprite* getBackground() const { return m_background; }
    cocos2d::ui::Scale9Sprite* getSelectedFrame() const { return m_frame; }
    cocos2d::Sprite* getRedDot() const { return m_redDot; }

private:
    ActivityType m_type = ACTIVITY_NONE;
    cocos2d::Sprite* m_background = nullptr;
    cocos2d::ui::Scale9Sprite* m_frame = nullptr;
    cocos2d::Sprite* m_redDot = nullptr;
};

}  // namespace fightNS
