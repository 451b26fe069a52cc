#pragma once
// Sounds from the program's WAVE resources (type 2000) on the sound device: wpWaveObject plays
// an image, wpWaveData joins it to the data of a resource; pWaveRsrc waits for its sound's end
// while letting messages through, sWaveRsrc plays to the end. Waits poll the device a few
// milliseconds apart and let messages through once per check: the UI-only pump, or the full
// pump for pWaveRsrc's wait (which ends the sound once the program is quitting).
#include <chrono>
#include <cstddef>

#include "core/media/data_object.h"
#include "core/media/player_object.h"

namespace karvelon {

class Pump;
class SoundDevice;

// Mode: 0 start the sound and return; 1 return when it has played; 2 repeats driven by the
// sound's end (not available: Play fails with wpTableFull); 3 start it, then wait for its end
// while letting messages through.
// WhenBusy, when another sound plays: 0 wait for its end; 1 silence it; 2 fail with wpNotReady.
class wpWaveObject : public wpPlayerObject {
public:
    // device and pump may be null: no device plays nothing (wpNoOutput); no pump lets nothing
    // through.
    wpWaveObject(SoundDevice* device, Pump* pump, int whenBusy, int repeatCount, int mode);
    ~wpWaveObject() override;

    // Plays the WAVE image RepeatCount times (0: until stopped). The image is the device's
    // once Play returns. False with Error when it cannot play or was stopped.
    virtual bool Play(const unsigned char* wave, std::size_t size);
    // Asks a running play to end and silences the device. wpNotPlaying when nothing runs.
    bool Stop() override;
    // Lets one message through, then true when no sound plays.
    bool IsReady() override;
    // True when there is a sound output device.
    bool IsValid() override;

    int PlayCount = 0;  // sounds played in the current run
    std::chrono::milliseconds pollInterval{4};

protected:
    void LetThrough();
    void Nap();
    SoundDevice* device_;
    Pump* pump_;
};

// The data of a WAVE resource with its player. LoadLevel 3 or more plays at construction.
class wpWaveData : public wpDataObject, public wpWaveObject {
public:
    wpWaveData(wpRsrc name, const Resources* resources, SoundDevice* device, Pump* pump,
               int loadLevel, int mode, int whenBusy, int repeatCount, int type);
    ~wpWaveData() override;

    // Loads and locks as needed, plays, then releases by LoadLevel (or what this call made).
    // A sound that cannot be loaded gives the data object's error (wpNotFound).
    virtual bool Play();
    using wpWaveObject::Play;  // playing a given image stays reachable
    bool Start() override { return Play(); }
    // Ends a play (from a message let through while it waits) and releases by LoadLevel.
    bool Stop() override;
};

class pWaveRsrc final : public wpWaveData {
public:
    pWaveRsrc(int id, const Resources* resources, SoundDevice* device, Pump* pump, int loadLevel,
              int whenBusy, int repeatCount, int type);
};

class sWaveRsrc final : public wpWaveData {
public:
    sWaveRsrc(int id, const Resources* resources, SoundDevice* device, Pump* pump, int loadLevel,
              int whenBusy, int repeatCount, int type);
};

}  // namespace karvelon
