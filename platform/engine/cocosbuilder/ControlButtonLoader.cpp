/*
 * Makes control buttons and applies their layout properties. A name ending in a state suffix sets
 * a title, font, colour or background for that one state; other names set the button as a whole.
 * What is not recognised among the unsuffixed names goes to the shared look properties and then to
 * the base loader, so the order of the tests decides who handles a property.
 */
#include "engine/cocosbuilder/ControlButtonLoader.h"

#include "engine/ControlButton.h"
#include "engine/Scale9Sprite.h"
#include "engine/cocosbuilder/CCBLookProperties.h"
#include "engine/cocosbuilder/CCBReader.h"
#include "engine/cocosbuilder/CCBValueResolver.h"

namespace cocosbuilder {
namespace {

using cocos2d::extension::Control;

// "title|2" -> ("title", highlighted); false without a known state suffix.
bool splitState(const std::string& name, std::string& base, Control::State& state) {
    // The first bar must be the second-last character: in "title|2" it is at index 5 and the
    // length is 7, so it matches, while "title|12" has length 8 and does not. The outputs are
    // written only when a known state digit follows.
    const size_t bar = name.find('|');
    if (bar == std::string::npos || bar + 2 != name.size()) return false;
    switch (name[bar + 1]) {
        case '1': state = Control::State::NORMAL; break;
        case '2': state = Control::State::HIGH_LIGHTED; break;
        case '3': state = Control::State::DISABLED; break;
        case '4': state = Control::State::SELECTED; break;
        default: return false;
    }
    base = name.substr(0, bar);
    return true;
}

}  // namespace

ControlButtonLoader* ControlButtonLoader::loader() {
    auto* l = new ControlButtonLoader();
    // The caller gets no reference of its own and must retain the loader to keep it.
    l->autorelease();
    return l;
}

cocos2d::Node* ControlButtonLoader::createNode(cocos2d::Node*, CCBReader*) {
    return cocos2d::extension::ControlButton::create();
}

void ControlButtonLoader::onHandleProperty(cocos2d::Node* node, cocos2d::Node* parent, const CCBProperty& p,
                                           CCBReader* reader) {
    auto* button = dynamic_cast<cocos2d::extension::ControlButton*>(node);
    // A node of another kind gets only the base loader's handling.
    if (button == nullptr) {
        LayerLoader::onHandleProperty(node, parent, p, reader);
        return;
    }
    std::string base;
    Control::State state = Control::State::NORMAL;
    if (splitState(p.name, base, state)) {
        if (base == "title" && p.type == PropertyType::String) {
            button->setTitleForState(p.s[0], state);
        } else if (base == "titleTTF" && p.type == PropertyType::FontTTF) {
            button->setTitleTTFForState(p.s[0], state);
        } else if (base == "titleTTFSize" && p.type == PropertyType::FloatScale) {
            // The limit applies to the size after scaling, with 0 and 512 both accepted; a size
            // outside it is skipped and the button keeps the one it had.
            const float size = resolveScale(p.f[0], p.kind);
            if (size >= 0 && size <= 512)  // as for labels: false for NaN too
                button->setTitleTTFSizeForState(size, state);
            else
                skipProperty(p, reader);
        } else if (base == "titleColor" && p.type == PropertyType::Color3) {
            button->setTitleColorForState(
                cocos2d::Color3B(static_cast<cocos2d::GLubyte>(p.i[0]), static_cast<cocos2d::GLubyte>(p.i[1]),
                                 static_cast<cocos2d::GLubyte>(p.i[2])),
                state);
        } else if (base == "backgroundSpriteFrame" && p.type == PropertyType::SpriteFrame) {
            // When no frame is found, the state's background stays as it was; spriteFrameOf() has
            // logged a failed lookup.
            if (cocos2d::SpriteFrame* frame = spriteFrameOf(p, reader))
                button->setBackgroundSpriteForState(cocos2d::ui::Scale9Sprite::createWithSpriteFrame(frame), state);
        } else {
            // A name with a valid state suffix ends here even if its base or type is unknown, and
            // is never offered to the base loader.
            skipProperty(p, reader);
        }
        return;
    }
    if (p.name == "preferedSize" && p.type == PropertyType::Size) {
        // The size is measured against the button's parent, or the read's parent size for a root
        // button: 50 percent of a width of 480 gives 240.
        button->setPreferredSize(resolveSize(p, reader->containerSizeOf(parent)));
    } else if (p.name == "zoomOnTouchDown" && p.type == PropertyType::Check) {
        button->setZoomOnTouchDown(p.i[0] != 0);
    } else if (p.name == "labelAnchorPoint" && p.type == PropertyType::Point) {
        button->setLabelAnchorPoint(cocos2d::Vec2(p.f[0], p.f[1]));
    } else if (p.name == "enabled" && p.type == PropertyType::Check) {
        button->setEnabled(p.i[0] != 0);
    } else if (p.name == "ccControl" && p.type == PropertyType::BlockCCControl) {
        // The result is not needed: a selector that cannot be bound leaves the button without that
        // handler, and the other properties still apply.
        reader->resolveControlSelector(button, p);
    } else if (!applyLookProperty(node, p)) {
        LayerLoader::onHandleProperty(node, parent, p, reader);
    }
}

}  // namespace cocosbuilder
