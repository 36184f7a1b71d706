#include "platform/audiooutput.h"
#include "platform/realservices.h"

// Placeholder until the audio thread lands: silence.
std::unique_ptr<SoundOutput> makeAudioOutput() { return std::make_unique<SilentSound>(); }
