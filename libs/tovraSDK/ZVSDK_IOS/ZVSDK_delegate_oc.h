#pragma once
#include <memory>
#include <string>

#include "shell/NSDictionary.h"
#include "shell/UIImageView.h"

// The splash sequence over the host view before the game starts: the maker's logo as a run of
// frames on grey, then up to three company images. At the end of the logo phase it calls the
// splash callback and the start callback (the engine starts), while company images may still
// cover the screen. The channel configuration decides which phases play and for how long.
class ZVSDK_delegate_oc : public std::enable_shared_from_this<ZVSDK_delegate_oc> {
public:
    // Game and channel codes compared with the configuration's "game" and "channel"; settings.
    struct Codes {
        std::string siblingGame;
        std::string newEditionGame;
        std::string portraitGame;
        std::string channels[4];
    };
    static void setCodes(const Codes& codes);
    static const Codes& codes();

    // The bridge's start callback, called here; the splash callback comes with showLogo.
    static void setStartCallback(NSDictionary::Block start);
    // Starts a new sequence with dict["callback"] as its splash callback; "ok" at once.
    static std::string showLogo(const NSDictionary* dict);
    // The sequence last started; null before the first.
    static ZVSDK_delegate_oc* inst();
    // A new object in its place over the host view, with nothing shown (the shares').
    static ZVSDK_delegate_oc* renew();
    // Set when exactly one company image exists and "channel" is that flag's code; never cleared.
    static bool channelFlag(int index);
    // Whether the sequence's views still cover the host view (the company images play over the
    // game's start).
    static bool splashCovers();
    // Forgets the sequence, the callbacks and the flags (tests).
    static void reset();

    UIView* rootView = nullptr;
    NSDictionary DicFile;
    std::shared_ptr<UIImageView> showViewTwo;
    std::shared_ptr<UIImageView> backgroundShowView;
    std::shared_ptr<UIImageView> showView;

    void clearCache();   // the end of the logo phase
    void clearCache2();  // the end of the company phase
};
