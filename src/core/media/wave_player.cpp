#include "core/media/wave_player.h"

#include <thread>

#include "core/ports/pump.h"
#include "core/ports/sound_device.h"

namespace karvelon {

wpWaveObject::wpWaveObject(SoundDevice* device, Pump* pump, int whenBusy, int repeatCount, int mode)
    : wpPlayerObject(whenBusy, repeatCount, mode), device_(device), pump_(pump) {}

wpWaveObject::~wpWaveObject() {
    if (Playing) wpWaveObject::Stop();
}

bool wpWaveObject::IsValid() { return device_ != nullptr && device_->DeviceCount() > 0; }

void wpWaveObject::LetThrough() {
    if (pump_ != nullptr) pump_->LetThrough(Mode == 3 ? PumpKind::All : PumpKind::UiOnly);
}

void wpWaveObject::Nap() {
    if (pollInterval.count() > 0) std::this_thread::sleep_for(pollInterval);
}

bool wpWaveObject::IsReady() {
    LetThrough();
    return device_ == nullptr || !device_->IsPlaying();
}

bool wpWaveObject::Play(const unsigned char* wave, std::size_t size) {
    if (PlayCount == RepeatCount) {
        ++PlayCount;
        return true;
    }
    if (!IsValid()) {
        Error = wpNoOutput;
        return false;
    }
    if (Mode == 2) {
        Error = wpTableFull;
        return false;
    }
    const bool synchronous = Mode == 1;
    StopRequested = false;
    if (WhenBusy == 1) {
        device_->Stop();
    } else if (WhenBusy == 2 && device_->IsPlaying()) {
        Error = wpNotReady;
        return false;
    }
    // Playing the image would cut off the sound before it.
    Playing = true;
    while (!IsReady()) Nap();
    Error = wpNoError;

    bool played = false;
    while (RepeatCount == 0 || PlayCount < RepeatCount) {
        ++PlayCount;
        if (StopRequested) break;
        const bool ok = device_->Play(wave, size, synchronous);
        if (StopRequested) break;
        if (!ok) {
            Error = wpPlayFailed;
            Playing = false;
            return false;
        }
        played = true;
        if (Mode == 3) {
            for (;;) {
                LetThrough();
                if (pump_ != nullptr && pump_->Quitting()) StopRequested = true;
                if (StopRequested || !device_->IsPlaying()) break;
                Nap();
            }
            if (StopRequested) break;
        }
    }
    if (!StopRequested) {
        Playing = false;
        return played;
    }
    Playing = false;
    device_->Stop();
    return false;
}

bool wpWaveObject::Stop() {
    if (!Playing) {
        Error = wpNotPlaying;
        return false;
    }
    StopRequested = true;
    if (device_ != nullptr) device_->Stop();
    return true;
}

wpWaveData::wpWaveData(wpRsrc name, const Resources* resources, SoundDevice* device, Pump* pump,
                       int loadLevel, int mode, int whenBusy, int repeatCount, int type)
    : wpDataObject(std::move(name), resources, loadLevel, type),
      wpWaveObject(device, pump, whenBusy, repeatCount, mode) {
    if (LoadLevel >= 3) wpWaveData::Play();
}

wpWaveData::~wpWaveData() {
    if (Playing || State == 3) wpWaveData::Stop();
}

bool wpWaveData::Play() {
    wpPlayerObject::Error = wpNoError;
    if (Mode == 2) {
        wpPlayerObject::Error = wpTableFull;
        return false;
    }
    bool loadedHere = false;
    bool lockedHere = false;
    if (!HasHandle()) {
        if (!Load()) {
            wpPlayerObject::Error = wpDataObject::Error;
            return false;
        }
        loadedHere = true;
    }
    if (Data == nullptr) {
        if (!Lock()) {
            const int reason = wpDataObject::Error;
            if (loadedHere) Free();
            wpPlayerObject::Error = reason;
            return false;
        }
        lockedHere = true;
    }
    State = 3;
    PlayCount = 0;
    const bool result = wpWaveObject::Play(Data, Size());
    // A Stop let through meanwhile may have released the data already.
    if (State == 3) State = 2;
    if (LoadLevel == 4) {
        Unlock();
        Free();
    } else {
        if (lockedHere && Data != nullptr) Unlock();
        if (loadedHere && HasHandle()) Free();
    }
    return result;
}

bool wpWaveData::Stop() {
    if (!Playing && State != 3) {
        wpPlayerObject::Error = wpNotPlaying;
        return false;
    }
    wpPlayerObject::Error = wpNoError;
    if (Playing) {
        wpWaveObject::Stop();
        while (device_ != nullptr && device_->IsPlaying()) Nap();
    }
    State = 2;
    ReleaseAfterStop();
    return true;
}

pWaveRsrc::pWaveRsrc(int id, const Resources* resources, SoundDevice* device, Pump* pump,
                     int loadLevel, int whenBusy, int repeatCount, int type)
    : wpWaveData(id, resources, device, pump, loadLevel, 3, whenBusy, repeatCount, type) {}

sWaveRsrc::sWaveRsrc(int id, const Resources* resources, SoundDevice* device, Pump* pump,
                     int loadLevel, int whenBusy, int repeatCount, int type)
    : wpWaveData(id, resources, device, pump, loadLevel, 1, whenBusy, repeatCount, type) {}

}  // namespace karvelon
