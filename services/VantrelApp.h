#pragma once
#include <string>

// Starts the international publisher's SDK once, when the engine starts and before any scene loads.
class VantrelApp {
public:
    // the application key of the Android build (a build setting, from the platform settings)
    static inline std::string androidAppKey;

    static void Init();
};
