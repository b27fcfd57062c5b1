#pragma once
#include <functional>
#include <string>

// The client's main job on the stand-in phone services: the shell's launch (AppController),
// the account service's start, the game's start-up and its first scene, a screenshot of that
// scene, then a clean exit once the run's time is up and the caller's work is done.
struct ClientRunOptions {
    double seconds = 3.0;        // game time to run at least
    bool realtime = false;       // sleep out each frame's interval
    std::string dataDir;         // the data set; empty: GAME_DATA_DIR or <build>/sample_data
    std::string screenshot;      // where the first scene's picture goes; empty: writable path
    // The run never lasts longer than this beyond `seconds`: the city's steps (five fights among
    // them) take some 200 s of game time, and a loaded machine or a sanitizer build draws them
    // several times slower. A cap against a hung run, not a speed goal.
    double wallLimitSeconds = 600.0;
    // For a caller that needs wall time (a network peer): game seconds run per wall second at
    // most. The peers answer in milliseconds, so the scripted play runs ahead of the wall clock.
    double speed = 1.0;
    // Every frame's logic runs; only every Nth is drawn (pictures are always of the frame they
    // are taken in).
    unsigned drawEvery = 1;
};

struct ClientRunHooks {
    // Called once, in the first frame that shows the first scene.
    std::function<void()> onFirstScene;
    // Called after every frame the shell drew alone, before the account service started the engine.
    std::function<void()> beforeEngine;
    // Called after every frame that the engine ran.
    std::function<void()> eachFrame;
    // Called once, in the frame whose picture was written.
    std::function<void()> afterScreenshot;
    // While set and false, the run goes on (within the wall limit).
    std::function<bool()> finished;
    // Whether the caller's work succeeded; unset means it did.
    std::function<bool()> succeeded;
    // The caller needs wall time to pass between frames (a network peer).
    bool needsWallTime = false;
};

// 2 at once, with one line on stderr saying why, when the data folder is missing or empty or
// the screenshot's folder cannot be written. 0 when the first scene was shown, its picture
// written, the start-up tables and the game's GL programs loaded, and the caller's work
// succeeded; 1 otherwise.
int runClient(int argc, char** argv, const ClientRunOptions& options, const ClientRunHooks& hooks);

// The exit never waits on the network: the side services' transfers are called off and the
// worker queue's work (the account service's fetches) told to give up, then waited for at most
// `waitMs`. False when a worker is still at work: the caller ends the process at once, before
// any destructor the worker could still reach has run.
bool endNetworkAtExit(long waitMs);
