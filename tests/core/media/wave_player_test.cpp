/*
 * Checks how sounds are played, mostly through a fake device and message pump that share one log,
 * so the order of pumping, busy checks, stops and plays can be compared. A play gets its data,
 * deals with a sound already playing, starts the device and then keeps or releases the data by
 * load level. Two tests cut a waiting play short, one by quitting and one by a Stop made from
 * inside the pump.
 */
#include "core/media/wave_player.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fake_ports.h"

namespace karvelon {
namespace {

using Calls = std::vector<std::string>;

struct WaveFixture : ::testing::Test {
    testing::FakePorts fakes;
    void SetUp() override { fakes.resources.items[{ResourceWave, 2318}] = {1, 2, 3}; }
};

TEST_F(WaveFixture, WhenBusyWhileAnotherSoundPlays) {
    // With two busy answers, 0 pumps before each check and once more before playing. 1 stops the
    // other sound instead of waiting, and 2 asks once and gives up without playing.
    const struct { int whenBusy; bool result; int error; Calls calls; } cases[] = {
        {0, true, wpNoError, {"pump.ui", "sound.busy", "pump.ui", "sound.busy", "pump.ui", "sound.play.sync"}},
        {1, true, wpNoError, {"sound.stop", "pump.ui", "sound.play.sync"}},
        {2, false, wpNotReady, {"sound.busy"}},
    };
    for (const auto& c : cases) {
        fakes.log.calls.clear();
        // Set again for each case, because waiting uses it up.
        fakes.sound.busyChecks = 2;
        wpWaveData sound(2318, &fakes.resources, &fakes.sound, &fakes.pump, 2, 1, c.whenBusy, 1, ResourceWave);
        EXPECT_EQ(sound.Play(), c.result) << c.whenBusy;
        EXPECT_EQ(sound.wpPlayerObject::Error, c.error) << c.whenBusy;
        EXPECT_EQ(fakes.log.calls, c.calls) << c.whenBusy;
        EXPECT_EQ(sound.State, 2) << c.whenBusy;  // LoadLevel 2 keeps it locked
    }
}

TEST_F(WaveFixture, StopWhenNotPlayingGivesNotPlaying) {
    sWaveRsrc sound(2318, &fakes.resources, &fakes.sound, &fakes.pump, 2, 0, 1, ResourceWave);
    EXPECT_FALSE(sound.Stop());
    EXPECT_EQ(sound.wpPlayerObject::Error, wpNotPlaying);
}

// The start-up screen's wait: messages go through the full pump until the sound has ended.
TEST_F(WaveFixture, WaitingPlayLetsMessagesThroughUntilTheEnd) {
    fakes.sound.busyChecksPerPlay = 2;
    // LoadLevel 3 makes the constructor itself play, so the whole log exists without a call to
    // Play.
    pWaveRsrc sound(2318, &fakes.resources, &fakes.sound, &fakes.pump, 3, 0, 1, ResourceWave);
    EXPECT_EQ(sound.wpPlayerObject::Error, wpNoError);
    EXPECT_EQ(fakes.log.calls, (Calls{"pump.all", "sound.play.async", "pump.all", "sound.busy", "pump.all",
                                      "sound.busy", "pump.all"}));
    EXPECT_EQ(fakes.sound.played.size(), 1u);
    EXPECT_FALSE(sound.Playing);
}

TEST_F(WaveFixture, WaitingPlayEndsWhenTheProgramQuits) {
    fakes.sound.busyChecksPerPlay = 1000;
    fakes.pump.quitting = true;
    pWaveRsrc sound(2318, &fakes.resources, &fakes.sound, &fakes.pump, 0, 0, 1, ResourceWave);
    EXPECT_FALSE(sound.Play());
    // Quitting is noticed after the first pump that follows the start, before any busy check, and
    // the device is stopped so that it does not sound on.
    EXPECT_EQ(fakes.log.calls, (Calls{"pump.all", "sound.play.async", "pump.all", "sound.stop"}));
    EXPECT_EQ(fakes.sound.busyChecks, 0);
    EXPECT_EQ(sound.State, 0);  // LoadLevel 0: what the play loaded is released again
}

TEST_F(WaveFixture, StartedSoundReturnsAtOnceAndReleasesItsData) {
    // The device would stay busy for five checks, yet the log shows none: this play does not wait.
    fakes.sound.busyChecksPerPlay = 5;
    wpWaveData sound(2318, &fakes.resources, &fakes.sound, &fakes.pump, 0, 0, 0, 1, ResourceWave);
    EXPECT_TRUE(sound.Play());
    EXPECT_EQ(fakes.log.calls, (Calls{"pump.ui", "sound.play.async"}));
    EXPECT_EQ(sound.State, 0);  // the device keeps its own copy
    EXPECT_FALSE(sound.Playing);
}

TEST_F(WaveFixture, HookedRepeatsAreNotAvailable) {
    // The 2 after the load level selects hooked repeats; in the same place, 0 starts a sound and
    // returns, and 1 plays it synchronously.
    wpWaveData sound(2318, &fakes.resources, &fakes.sound, &fakes.pump, 2, 2, 0, 1, ResourceWave);
    EXPECT_FALSE(sound.Play());
    EXPECT_EQ(sound.wpPlayerObject::Error, wpTableFull);
    EXPECT_TRUE(fakes.sound.played.empty());
}

TEST_F(WaveFixture, MissingSoundGivesTheDataError) {
    sWaveRsrc sound(2317, &fakes.resources, &fakes.sound, &fakes.pump, 0, 0, 1, ResourceWave);
    EXPECT_FALSE(sound.Play());
    EXPECT_EQ(sound.wpPlayerObject::Error, wpNotFound);
    // The data is fetched before the pump or device is touched, so a failure leaves the log empty.
    EXPECT_TRUE(fakes.log.calls.empty());
}

// Continue pressed in the start-up screen while its sound is awaited: the stop comes from a
// message let through by the wait.
class StoppingPump final : public Pump {
public:
    wpWaveData* sound = nullptr;
    int stopAfter = 2;
    void LetThrough(PumpKind) override {
        // The first pump comes before the sound starts and the second after it, so a count of 2
        // stops a running sound. Later calls go below zero and do not stop it again. The pointer
        // is null until the test sets it, since the sound needs the pump to be built first.
        if (sound != nullptr && --stopAfter == 0) sound->Stop();
    }
    bool Quitting() const override { return false; }
};

TEST_F(WaveFixture, StopFromAMessageEndsTheWait) {
    fakes.sound.busyChecksPerPlay = 1000;
    StoppingPump pump;
    pWaveRsrc sound(2318, &fakes.resources, &fakes.sound, &pump, 2, 0, 1, ResourceWave);
    pump.sound = &sound;
    // Stop runs inside this Play, which must therefore look at its own state again after each pump
    // instead of waiting out the 1000 checks.
    EXPECT_FALSE(sound.Play());
    EXPECT_FALSE(sound.Playing);
    EXPECT_EQ(fakes.sound.busyChecks, 0);
    EXPECT_EQ(sound.State, 2);
}

}  // namespace
}  // namespace karvelon
