#pragma once
#include <string>

#include "modules/common/PlainLayerMediator.h"

namespace cocos2d {
class Label;
}

namespace fightNS {

// Town screen 63, the guide's talk dialog: one line of text on its view, which the guide
// layers place beside their target. Here its least form, without a layout.
class Guide8Mediator : public PlainLayerMediator {
public:
    void inited() override;
    void changeText(const std::string& text);
    const std::string& getText() const { return m_text; }

private:
    cocos2d::Label* m_label = nullptr;
    std::string m_text;
};

}  // namespace fightNS
