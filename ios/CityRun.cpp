/*
 * Runs the main city's checks as a list of steps, one after another, where each step is a bundle
 * of callbacks. The constructor asks the makers in kCitySteps for their steps, and a maker may
 * return nothing when its part is not wanted. eachFrame() starts the current step, drives it and
 * moves on when it succeeds; the first failure ends the run. Shared lets a later maker reuse a
 * driver that an earlier one created.
 */
#include "CityRun.h"

#include <cstdio>
#include <optional>
#include <utility>

#include "BattleRun.h"
#include "CityWalkRun.h"
#include "TownScreensRun.h"
#include "engine/FrameCapture.h"

namespace {

using Step = CityRun::Step;
using Shared = CityRun::Shared;
using MakeStep = std::optional<Step> (*)(Shared&);

// A second and a half of the main city, then its picture.
std::optional<Step> cityPicture(Shared& shared) {
    constexpr int kCityFrames = 90;
    // Held by pointer because the callbacks capture by value: eachFrame and finished must see the
    // same count. The 90th call takes the picture and ends the step.
    auto frames = std::make_shared<int>(0);
    const std::string path = shared.settings.pictureDir + "/login_city.png";
    return Step{"city picture",
                [] {},
                [frames, path] {
                    if (++*frames != kCityFrames) return;
                    if (cocos2d::FrameCapture::saveFrameToFile(path))
                        std::printf("game_client: login play: main city, pictured in %s\n", path.c_str());
                },
                [frames] { return *frames >= kCityFrames; },
                [] { return true; },
                "the main city was not pictured"};
}

// The city's screens toured (quests, guide, settings, feedback).
std::optional<Step> townScreens(Shared& shared) {
    if (!shared.settings.townTour) return std::nullopt;
    // Kept in Shared as well as in the callbacks, because logOut() drives this same object later;
    // that maker must therefore come after this one in kCitySteps.
    shared.tour = std::make_shared<TownScreensRun>(shared.settings.pictureDir);
    const std::shared_ptr<TownScreensRun> tour = shared.tour;
    // The step ends as soon as the screens are toured, with the driver still alive for the log
    // out; finished() covers a tour that ends without getting that far.
    return Step{"town screens",
                [tour] { tour->start(); },
                [tour] { tour->eachFrame(); },
                [tour] { return tour->toured() || tour->finished(); },
                [tour] { return tour->toured(); },
                "the tour of the city's screens did not complete"};
}

// The town's other players pictured, then the hero walked by the joystick to the right
// portal, and the raid map pictured.
std::optional<Step> cityWalk(Shared& shared) {
    if (!shared.settings.cityWalk) return std::nullopt;
    const auto walk = std::make_shared<CityWalkRun>(shared.settings.pictureDir);
    return Step{"city walk",
                [walk] { walk->start(); },
                [walk] { walk->eachFrame(); },
                [walk] { return walk->finished(); },
                [walk] { return walk->succeeded(); },
                "the city's other players and the walk to the raid map were not pictured"};
}

// The sample stage played from the city, won and its reward shown.
std::optional<Step> battle(Shared& shared) {
    const std::string& picture = shared.settings.battlePicture;
    if (picture.empty()) return std::nullopt;
    // "a/battle.png" gives "a/battle_result.png".
    const size_t slash = picture.find_last_of('/');
    const size_t dot = picture.find_last_of('.');
    // A dot counts as a suffix only after the last slash: "a.b/battle" has its dot at 1 and its
    // slash at 3, so the whole path is kept and gives "a.b/battle_result.png".
    const bool suffixed = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    shared.battle = std::make_shared<BattleRun>(picture, (suffixed ? picture.substr(0, dot) : picture) + "_result.png");
    const std::shared_ptr<BattleRun> run = shared.battle;
    return Step{"battle",
                [run] { run->start(); },
                [run] { run->eachFrame(); },
                [run] { return run->finished(); },
                [run] { return run->succeeded(); },
                "the stage was not won, its reward shown and both pictured"};
}

// Back to the city if elsewhere, then the log out from the settings; the run's last step.
std::optional<Step> logOut(Shared& shared) {
    if (!shared.tour) return std::nullopt;
    const std::shared_ptr<TownScreensRun> tour = shared.tour;
    return Step{"log out",
                [tour] { tour->logOut(); },
                [tour] { tour->eachFrame(); },
                [tour] { return tour->finished(); },
                [tour] { return tour->succeeded(); },
                "the log out from the city did not complete"};
}

// The city's steps, in the order they run.
constexpr MakeStep kCitySteps[] = {
    cityPicture,
    townScreens,
    cityWalk,
    battle,
    logOut,  // last
};

}  // namespace

CityRun::CityRun(CityRunSettings settings) : m_shared(std::make_shared<Shared>()) {
    m_shared->settings = std::move(settings);
    // Omitted steps take no place in the list: with no tour, walk or battle, the city picture is
    // logged as step 1 of 1.
    for (MakeStep make : kCitySteps)
        if (std::optional<Step> step = make(*m_shared)) m_steps.push_back(std::move(*step));
}

CityRun::CityRun(std::vector<Step> steps) : m_steps(std::move(steps)) {}

CityRun::~CityRun() {
    // The drivers stop listening before the shared settings go.
    m_steps.clear();
}

// mayStart holds back only a step that has not begun; a running one is driven regardless. A step
// gets start() and its first eachFrame() in the same call, and the next step waits for a later
// call.
void CityRun::eachFrame(bool mayStart) {
    if (finished()) return;
    Step& step = m_steps[m_current];
    if (!m_running) {
        if (!mayStart) return;
        m_running = true;
        std::printf("game_client: city step %zu of %zu: %s\n", m_current + 1, m_steps.size(), step.name.c_str());
        step.start();
    }
    step.eachFrame();
    if (!step.finished()) return;
    m_running = false;
    if (!step.succeeded()) {
        m_failed = true;
        return;
    }
    ++m_current;
}

bool CityRun::finished() const { return m_failed || m_current >= m_steps.size(); }

// m_current stays on a failed step, so its reason is the one printed. Asked before the end, this
// names the current step and returns false; an empty list counts as success.
bool CityRun::succeeded() const {
    if (!m_failed && m_current >= m_steps.size()) return true;
    if (m_current < m_steps.size())
        std::fprintf(stderr, "game_client: city step %s: %s\n", m_steps[m_current].name.c_str(),
                     m_steps[m_current].failure.c_str());
    return false;
}

std::vector<std::string> CityRun::names() const {
    std::vector<std::string> out;
    for (const Step& step : m_steps) out.push_back(step.name);
    return out;
}
