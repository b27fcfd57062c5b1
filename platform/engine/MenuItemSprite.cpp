/*
 * Holds up to three child nodes as images and keeps at most one of them visible. A change of
 * image, press state or enabled state is stored first, then updateImagesVisibility() asks
 * getShownImage() which image fits and hides the others.
 */
#include "engine/MenuItemSprite.h"

namespace cocos2d {
namespace {
const int kNormalZ = 0;
const int kSelectedZ = 1;
const int kDisabledZ = 2;
}  // namespace

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled) {
    return create(normal, selected, disabled, nullptr);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, const ccMenuCallback& callback) {
    return create(normal, selected, nullptr, callback);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled,
                                       const ccMenuCallback& callback) {
    auto* item = new MenuItemSprite();
    item->initWithNormalSprite(normal, selected, disabled, callback);
    item->autorelease();
    return item;
}

bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled,
                                          const ccMenuCallback& callback) {
    initWithCallback(callback);
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void MenuItemSprite::replaceImage(Node*& slot, Node* image, int z) {
    if (image == slot) return;
    if (slot) removeChild(slot, true);
    slot = image;
    if (image) {
        // Anchor and position at zero put the image's bottom-left corner on the item's, so the
        // normal image fills the item's box exactly.
        image->setAnchorPoint(Vec2::ZERO);
        image->setPosition(Vec2::ZERO);
        if (!image->getParent()) addChild(image, z);
    }
    updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(normal_, image, kNormalZ);
    // Only a normal image that exists sets the size; removing it leaves the last size in place.
    if (normal_) setContentSize(normal_->getContentSize());
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(selected_, image, kSelectedZ);
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(disabled_, image, kDisabledZ);
}

Node* MenuItemSprite::getShownImage() const {
    if (!isEnabled() && disabled_) return disabled_;
    // This selected_ is the image; the press flag of the same name is private to MenuItem and read
    // through isSelected(). A disabled item without a disabled image shows the normal one even
    // while pressed.
    if (isEnabled() && isSelected() && selected_) return selected_;
    return normal_;
}

void MenuItemSprite::updateImagesVisibility() {
    Node* shown = getShownImage();
    for (Node* image : {normal_, selected_, disabled_})
        if (image) image->setVisible(image == shown);
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    // The base stores the flag first, because the update below reads it back through isEnabled().
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

}  // namespace cocos2d
