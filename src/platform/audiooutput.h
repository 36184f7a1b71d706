#pragma once
// Real sound output: plays WAVE images on an audio thread of its own, so that blocking
// pauses of the user-interface thread never starve it. Silence when no device exists.
#include "platform/services.h"
#include <memory>

std::unique_ptr<SoundOutput> makeAudioOutput();
