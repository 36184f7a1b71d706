#pragma once
// The tests run in the build's tests/ folder, one below the programs and the audio back-end
// module built beside them; the output a test makes loads the module from there, as the shipped
// program loads it from beside itself.
#include "platform/audiooutput.h"

#include <QDir>
#include <QFileInfo>

inline std::unique_ptr<AudioBackend> loadBuiltAudioBackend()
{
    const QString tests = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    return loadAudioBackendModuleFrom({QDir::cleanPath(tests + QStringLiteral("/.."))});
}
