#include "platform/fontconfiguration.h"

#include <fontconfig/fontconfig.h>

// The library loads its configuration once: the first caller's result is kept and a
// caller that comes during the load loads it again and drops its own, so Qt's call on the
// user-interface thread is safe at any moment.
FontConfigurationLoad::FontConfigurationLoad() : m_thread([] { FcInit(); }) {}

FontConfigurationLoad::~FontConfigurationLoad() { m_thread.join(); }
