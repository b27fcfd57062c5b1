#pragma once
#include "MapImageSetD.pb.h"
#include "MapMovieSetD.pb.h"
#include "MapParticleSetD.pb.h"
#include "engine/Node.h"

class TEvent;
template <class T>
class ObjectPool;

namespace fightNS {

class GFrame;
class ImageMapInfo;
class LoadDataCache;

// One element of a map layer: a still image, a particle effect or the marker under which the
// entity system places a movie. Image sprites come from a GFrame pool of the map items' own
// and go back to it with the item.
class MapItem : public cocos2d::Node {
public:
    enum Kind { kNone = 0, kParticle = 1, kImage = 2, kMovie = 3 };
    static constexpr int kMovieMessage = 608;
    // Payload of 608: the movie record and the marker its effect hangs under.
    struct MovieMessage {
        const toolData::mapData::mapElements::MapMovieSetD* record;
        cocos2d::Node* item;
    };

    // Shows the image at once when its frame is loaded, otherwise when the image record
    // announces it. The second map's cache takes its frames at once from the sheet.
    static MapItem* createMapItemByImage(const toolData::mapData::mapElements::MapImageSetD& image,
                                         LoadDataCache* cache);
    // Null when the effect file cannot be loaded: the element is left out.
    static MapItem* createMapItemByParticle(const toolData::mapData::mapElements::MapParticleSetD& record);
    // Posts the movie record and the marker on the local bus and stays an empty, placed marker.
    static MapItem* createMapItemByMovie(const toolData::mapData::mapElements::MapMovieSetD& record);

    ~MapItem() override;

    void onCallBack(TEvent* event);
    // Does nothing once the item has a sprite.
    void onImageMap(ImageMapInfo* info);

    // The sprites of image items.
    static ObjectPool<GFrame>& framePool();

    int getKind() const { return m_kind; }
    int getId() const { return m_id; }
    bool isLoaded() const { return m_loaded; }
    int getWidth() const { return m_width; }
    float getImageScaleX() const { return m_scaleX; }
    GFrame* getSprite() const { return m_sprite; }

private:
    MapItem() = default;
    static MapItem* newItem();
    void stopWaiting();

    float m_scaleX = 1.0f;
    int m_width = 0;
    int m_id = 0;
    int m_kind = kNone;
    bool m_loaded = false;
    GFrame* m_sprite = nullptr;
    ImageMapInfo* m_waitingFor = nullptr;
};

}  // namespace fightNS
