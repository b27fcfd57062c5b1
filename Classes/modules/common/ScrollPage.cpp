/*
 * Places a page inside a scroll view with its top showing, and tries out a layout file before it
 * is used.
 */
#include "modules/common/ScrollPage.h"

#include "engine/Director.h"
#include "engine/ScrollView.h"
#include "engine/cocosbuilder/CCBReader.h"
#include "engine/cocosbuilder/NodeLoader.h"
#include "engine/cocosbuilder/NodeLoaderLibrary.h"

namespace fightNS {

void placePageAtTop(cocos2d::extension::ScrollView* scroll, cocos2d::Node* page, float height) {
    const cocos2d::Size view = scroll->getViewSize();
    if (height > view.height) {
        scroll->setContentSize(cocos2d::Size(view.width, height));
        page->setPosition(cocos2d::Vec2(0, 0));
    } else {
        scroll->setContentSize(view);
        // Y grows upwards, so a 150-high page in a 400-high view is placed at 250.
        page->setPosition(cocos2d::Vec2(0, view.height - height));
    }
    const cocos2d::Size size = scroll->getContentSize();
    // The offset moves the content's lower left corner: a 1000-high page in a 400-high view needs
    // 400 - 1000 = -600 to show its top. Content as large as the view gets 0.
    scroll->setContentOffset(cocos2d::Vec2(view.width - size.width, view.height - size.height), false);
}

bool layoutFileReads(const std::string& path, const char* className) {
    auto* library = cocosbuilder::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    // The plain node loader stands in for the root class, so the trial does not need that class's
    // own loader.
    library->registerNodeLoader(className, cocosbuilder::NodeLoader::loader());
    auto* reader = new cocosbuilder::CCBReader(library);
    cocos2d::Node* trial =
        reader->readNodeGraphFromFile(path.c_str(), nullptr, cocos2d::Director::getInstance()->getVisibleSize());
    reader->release();
    return trial != nullptr;
}

}  // namespace fightNS
