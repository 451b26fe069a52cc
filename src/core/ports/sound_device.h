#pragma once
// The machine's sound output: RIFF WAVE images played from memory.
#include <cstddef>

namespace karvelon {

class SoundDevice {
public:
    virtual ~SoundDevice() = default;
    // Number of output devices; 0 when there is none.
    virtual int DeviceCount() = 0;
    // Plays the WAVE image; Synchronous returns when it has played. False when it cannot play.
    virtual bool Play(const unsigned char* wave, std::size_t size, bool synchronous) = 0;
    virtual bool IsPlaying() = 0;
    virtual void Stop() = 0;
};

}  // namespace karvelon
