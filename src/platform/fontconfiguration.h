#pragma once
// The system's font configuration, loaded beside the main window's making.
#include <thread>

// Loads the system's font configuration (every configuration file and font cache: 8-10 ms)
// on a thread of its own while it lives, joined when it goes. Started as soon as the
// application object stands, the load runs beside the making of the main window; the first
// text the window measures as it is shown (its menu bar) then finds it done instead of loading
// it on the user-interface thread, on the way to the first paint. Were that text measured
// first, the configuration would still load there, as without this.
class FontConfigurationLoad {
public:
    FontConfigurationLoad();
    ~FontConfigurationLoad();
    FontConfigurationLoad(const FontConfigurationLoad &) = delete;
    FontConfigurationLoad &operator=(const FontConfigurationLoad &) = delete;

private:
    std::thread m_thread;
};
