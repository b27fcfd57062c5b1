#pragma once

namespace fightNS {

class SkillScrollView;

// Hears of the skill scroll view's offset and zoom changes; both do nothing unless overridden.
class SkillScrollViewDelegate {
public:
    virtual ~SkillScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(SkillScrollView* view) { (void)view; }
    virtual void scrollViewDidZoom(SkillScrollView* view) { (void)view; }
};

}  // namespace fightNS
