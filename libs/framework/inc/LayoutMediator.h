#pragma once
#include <string>

#include "engine/Node.h"
#include "inc/CMediator.h"
#include "inc/HeldRef.h"

class GUILayer;

// A screen whose view is one layout read into a layer of its own. The screen holds the layer
// as the parent it hangs on does, so whichever goes first the other never touches a freed
// layer; it finds the layout's nodes by name and is visible while the layer hangs on a parent
// and shows. When the screen goes, its own members go first (figures, slots: as members do),
// then its controller and model (they may still reach the view's dispatcher), then its
// farewell line is logged and the view leaves its parent the way the screen chose.
class LayoutMediator : public CMediator {
public:
    // How the view leaves its parent when the screen goes.
    enum class Leave {
        Remove,       // removed with cleanup at once
        Purge,        // its timelines dropped, then removed with cleanup
        PurgeEffect,  // deaf at once; the window's closing scale runs, then it is purged
    };

    ~LayoutMediator() override;

    bool isVisiable() override;
    GUILayer* getView() const { return m_view.get(); }
    // The node the layout named so; null before the layout is read or for a name it lacks.
    cocos2d::Node* node(const char* name) const;
    cocos2d::Node* node(const std::string& name) const { return node(name.c_str()); }
    template <class T>
    T* node(const char* name) const {
        return dynamic_cast<T*>(node(name));
    }

protected:
    // A screen that logs nothing when it goes.
    explicit LayoutMediator(Leave leave = Leave::Remove);
    // One that logs `farewell` under `tag` when it goes.
    LayoutMediator(const char* tag, std::string farewell, Leave leave = Leave::Remove);

    // Reads the layout into a new layer sized to the visible area and hung on `parent` (the
    // target when none is named). The screen drops any layer it held before; a layout that
    // cannot be read leaves the layer empty and hidden, as the layer does.
    GUILayer* loadLayout(const char* file, const char* rootClass);
    GUILayer* loadLayout(const char* file, const char* rootClass, cocos2d::Node* parent);

    HeldRef<GUILayer> m_view;

private:
    const char* m_tag = nullptr;
    std::string m_farewell;
    Leave m_leave;
};
