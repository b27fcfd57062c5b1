#pragma once

// How the shell hands the account service's results to the game. Callable from any thread:
// the work is queued onto the engine thread.
class GameInterFaceHelper {
public:
    static constexpr int kMsgAccountLogin = 11;

    // False only when the network is reached over the mobile network.
    static bool isWiFi();
    // Copies the open id and session id into the login data, saves it and posts 11.
    static void onSDKLogin();
    // Posts 930 with the flag.
    static void gotoLogin(bool flag);
};

extern "C" bool __IsWifi();
