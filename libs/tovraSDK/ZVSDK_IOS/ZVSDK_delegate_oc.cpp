/*
 * Runs the splash as a chain of steps on one shared record. showLogo reads the channel
 * configuration, builds the views and either schedules clearCache for the end of the logo
 * animation or calls it at once. clearCache takes the logo down, then ends the splash or puts the
 * company images up on the same backing view, with clearCache2 scheduled to remove them. Both
 * stored callbacks are called from clearCache, in an order that depends on the path taken. The
 * codes must be in place before showLogo, and the start callback before the logo phase ends.
 */
#include "ZVSDK_delegate_oc.h"

#include <cstdio>
#include <vector>

#include "ZVChannelConfig.h"
#include "ZVRootView.h"
#include "shell/UIClock.h"

namespace {

const char* const kCompanyImages[] = {"tovra/splash_screen.jpg", "tovra/splash_screen_2.jpg", "tovra/splash_screen_3.jpg"};
constexpr const char* kPortraitLogo = "tovra/tovra_29.png";
constexpr int kLogoFrames = 30;

// Outlives a single sequence: showLogo replaces the splash callback, the object, the image count
// and the game name, while the codes, the start callback and the flags carry over to the next run.
struct Splash {
    ZVSDK_delegate_oc::Codes codes;
    NSDictionary::Block start;   // the bridge's
    NSDictionary::Block splash;  // the last showLogo's
    std::shared_ptr<ZVSDK_delegate_oc> inst;
    int animateImageNum = 0;
    bool flags[4] = {false, false, false, false};
    std::string projGameName;
};
Splash& splash() {
    static Splash s;
    return s;
}

void call(const NSDictionary::Block& block) {
    if (block) block(NSDictionary());
}

// The splash is laid out for landscape even while the host still reports portrait.
cocos2d::Rect landscape(const cocos2d::Rect& f) {
    // A 320x480 frame becomes 480x320 with its origin unchanged; one already wider than high comes
    // back as it is.
    if (f.size.width > f.size.height) return f;
    return cocos2d::Rect(f.origin.x, f.origin.y, f.size.height, f.size.width);
}

// Keeps the table's order, which is the order of play. clearCache asks again instead of relying on
// the count showLogo stored.
std::vector<std::string> existingCompanyImages() {
    std::vector<std::string> found;
    for (const char* name : kCompanyImages)
        if (UIImageView::imageExists(name)) found.push_back(name);
    return found;
}

bool anyFlag() {
    const Splash& s = splash();
    return s.flags[0] || s.flags[1] || s.flags[2] || s.flags[3];
}

}  // namespace

void ZVSDK_delegate_oc::setCodes(const Codes& codes) { splash().codes = codes; }
const ZVSDK_delegate_oc::Codes& ZVSDK_delegate_oc::codes() { return splash().codes; }
void ZVSDK_delegate_oc::setStartCallback(NSDictionary::Block start) { splash().start = std::move(start); }
ZVSDK_delegate_oc* ZVSDK_delegate_oc::inst() { return splash().inst.get(); }
ZVSDK_delegate_oc* ZVSDK_delegate_oc::renew() {
    // Must be owned by a shared_ptr, as clearCache calls shared_from_this.
    auto fresh = std::make_shared<ZVSDK_delegate_oc>();
    fresh->rootView = ZVRootView();
    splash().inst = fresh;
    return fresh.get();
}
bool ZVSDK_delegate_oc::channelFlag(int index) { return index >= 0 && index < 4 && splash().flags[index]; }

bool ZVSDK_delegate_oc::splashCovers() {
    const ZVSDK_delegate_oc* seq = splash().inst.get();
    return seq != nullptr && seq->backgroundShowView != nullptr && seq->backgroundShowView->superview() != nullptr &&
           !seq->backgroundShowView->isHidden();
}

void ZVSDK_delegate_oc::reset() {
    // Assigning a fresh Splash wipes the codes too, so they are saved first and put back.
    const Codes kept = splash().codes;
    splash() = Splash();
    splash().codes = kept;
}

std::string ZVSDK_delegate_oc::showLogo(const NSDictionary* dict) {
    Splash& s = splash();
    // A null dictionary clears the callback, so this run cannot call the one left by an earlier
    // showLogo.
    s.splash = dict != nullptr ? dict->blockForKey("callback") : nullptr;
    auto self = std::make_shared<ZVSDK_delegate_oc>();
    s.inst = self;
    self->rootView = ZVRootView();
    self->DicFile = ZVChannelConfig::read();
    s.animateImageNum = static_cast<int>(existingCompanyImages().size());

    const std::string game = self->DicFile.stringForKey("game");
    // An unset code is empty and is ruled out before the comparison, so an empty game name does
    // not match it.
    const bool portrait = !s.codes.portraitGame.empty() && game == s.codes.portraitGame;
    const cocos2d::Rect host = self->rootView != nullptr ? self->rootView->frame() : cocos2d::Rect();
    self->backgroundShowView = std::make_shared<UIImageView>(nullptr, portrait ? host : landscape(host));
    const cocos2d::Rect back = self->backgroundShowView->frame();
    // On a 700x300 backing view this frame is 200 wide and 100 high.
    self->showView = std::make_shared<UIImageView>(
        nullptr, cocos2d::Rect(back.origin.x, back.origin.y, back.size.width / 3.5f, back.size.height / 3));

    const long long logo = self->DicFile.integerForKey("tovra_splash");
    // Only a lone company image lets the channel set a flag. Any flag lengthens the company phase,
    // and flags 0 and 1 also keep that phase for the sibling game, which otherwise skips it.
    if (s.animateImageNum == 1) {
        const std::string channel = self->DicFile.stringForKey("channel");
        for (int i = 0; i < 4; ++i)
            if (self->DicFile.has("channel") && !s.codes.channels[i].empty() && channel == s.codes.channels[i]) s.flags[i] = true;
    }
    s.projGameName = game;

    const bool skipsLogo = (!s.codes.siblingGame.empty() && game == s.codes.siblingGame) ||
                           (!s.codes.newEditionGame.empty() && game == s.codes.newEditionGame);
    if (logo == 1 && !skipsLogo) {
        self->backgroundShowView->setBackgroundColor({57 / 255.f, 57 / 255.f, 57 / 255.f, 1});
        const float w = back.size.width, h = back.size.height;
        self->showView->setCenter(w > h ? cocos2d::Vec2(w / 2, h / 2) : cocos2d::Vec2(h / 2, w / 2));
        std::vector<std::string> frames;
        if (portrait) {
            self->showView = std::make_shared<UIImageView>(nullptr, cocos2d::Rect(back.origin.x, back.origin.y, 140, 100));
            self->showView->setCenter(cocos2d::Vec2(w / 2, h / 2));
            if (UIImageView::imageExists(kPortraitLogo)) frames.push_back(kPortraitLogo);
        } else {
            for (int i = 0; i < kLogoFrames; ++i) {
                // Gives tovra_00 to tovra_29. A missing file is left out, so the run may be
                // shorter than 30 frames.
                char name[40];
                std::snprintf(name, sizeof name, i < 10 ? "tovra/tovra_0%d.png" : "tovra/tovra_%d.png", i);
                if (UIImageView::imageExists(name)) frames.emplace_back(name);
            }
        }
        // All 30 frames take 0.07 * 30 = 2.1 seconds, and clearCache then comes at 2.1 - 0.6 =
        // 1.5. A still picture, or none, gets the same 2.1.
        const double duration = frames.size() >= 2 ? 0.07 * static_cast<double>(frames.size()) : 2.1;
        self->showView->setAnimationImages(frames);
        self->showView->setAnimationDuration(duration);
        self->showView->setAnimationRepeatCount(1);
        self->showView->startAnimating();
        self->backgroundShowView->addSubview(self->showView);
        if (self->rootView) self->rootView->addSubview(self->backgroundShowView);
        // Worked out in single precision, as the platform's timer takes it.
        const float end = static_cast<float>(duration) - 0.6f;
        // The captured pointer keeps this object alive until the block runs, even if another
        // showLogo or renew has replaced it by then.
        UIClock::schedule(end, [self] { self->clearCache(); });
    } else {
        self->backgroundShowView->addSubview(self->showView);
        if (self->rootView) self->rootView->addSubview(self->backgroundShowView);
        // Without a logo, clearCache runs inside showLogo, so both callbacks are called before
        // "ok" is returned.
        self->clearCache();
    }
    return "ok";
}

void ZVSDK_delegate_oc::clearCache() {
    Splash& s = splash();
    showView->setAnimationImages({});
    showView->removeFromSuperview();
    backgroundShowView->removeFromSuperview();
    const std::vector<std::string> images = existingCompanyImages();
    // Copies, so a callback that calls showLogo or reset cannot change what is still to be called
    // here.
    const NSDictionary::Block start = s.start, done = s.splash;
    // With no company image the start callback goes first; the two other paths call the splash
    // callback first.
    if (images.empty()) {
        call(start);
        call(done);
        clearCache2();
        return;
    }
    if (!s.codes.siblingGame.empty() && s.projGameName == s.codes.siblingGame && !s.flags[0] && !s.flags[1]) {
        call(done);
        call(start);
        clearCache2();
        return;
    }
    showViewTwo = std::make_shared<UIImageView>(nullptr, landscape(rootView != nullptr ? rootView->frame() : cocos2d::Rect()));
    // Three images without a flag take 3 seconds in all; a single flagged one takes 4.
    const double duration = (anyFlag() ? 4.0 : 1.0) * static_cast<double>(images.size());
    showViewTwo->setAnimationImages(images);
    showViewTwo->setAnimationDuration(duration);
    showViewTwo->setAnimationRepeatCount(1);
    showViewTwo->startAnimating();
    backgroundShowView->addSubview(showViewTwo);
    if (rootView) rootView->addSubview(backgroundShowView);
    std::shared_ptr<ZVSDK_delegate_oc> self = shared_from_this();
    UIClock::schedule(duration, [self] { self->clearCache2(); });
    // Called last, so the views and the timer are in place before either callback runs.
    call(done);
    call(start);
}

void ZVSDK_delegate_oc::clearCache2() {
    // There is no second view on the paths that skip the company phase, and there clearCache has
    // already detached the backing view.
    if (showViewTwo) showViewTwo->setAnimationImages({});
    backgroundShowView->removeFromSuperview();
}
