#include "core/media/spoken_numbers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "core/media/wave_player.h"
#include "support/fake_ports.h"

namespace karvelon {
namespace {

using Ids = std::vector<int>;

TEST(NumberToWaveIds, WordsOfNumbers) {
    const struct { std::int64_t value; Ids ids; } cases[] = {
        {0, {2213}},
        {7, {2220}},
        {19, {2232}},
        {20, {2233}},
        {21, {2233, 2214}},
        {99, {2240, 2222}},
        {100, {2214, 2241}},
        {123, {2214, 2241, 2233, 2216}},
        {1000, {2214, 2242}},
        {1'000'000, {2214, 2243}},
        {13'983'816, {2226, 2243, 2222, 2241, 2239, 2216, 2242, 2221, 2241, 2229}},
        // two billion one hundred forty seven million four hundred eighty three thousand six
        // hundred forty seven
        {2'147'483'647, {2215, 2244, 2214, 2241, 2235, 2220, 2243, 2217, 2241, 2239, 2216, 2242,
                         2219, 2241, 2235, 2220}},
        {1'000'000'000'000, {2214, 2242, 2244}},  // one thousand billion
        {-7, {2220}},
        // nine billion two hundred twenty three million three hundred seventy two thousand
        // thirty six, billion, eight hundred fifty four million seven hundred seventy five
        // thousand eight hundred eight
        {std::numeric_limits<std::int64_t>::min(),
         {2222, 2244, 2215, 2241, 2233, 2216, 2243, 2216, 2241, 2238, 2215, 2242, 2234, 2219,
          2244, 2221, 2241, 2236, 2217, 2243, 2220, 2241, 2238, 2218, 2242, 2221, 2241, 2221}},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberToWaveIds(c.value, 0), c.ids) << c.value;
}

TEST(NumberToWaveIds, QualifierByKind) {
    EXPECT_EQ(NumberToWaveIds(5, 2), (Ids{2247, 2218}));
    EXPECT_EQ(NumberToWaveIds(5, 4), (Ids{2245, 2218}));
    EXPECT_EQ(NumberToWaveIds(5, 1), (Ids{2218}));
    EXPECT_EQ(NumberToWaveIds(-5, 1), (Ids{2248, 2218}));
    EXPECT_EQ(NumberToWaveIds(-5, 3), (Ids{2246, 2218}));
    EXPECT_EQ(NumberToWaveIds(0, 4), (Ids{2213}));
}

// Every word sound is a 2-byte image holding its id, so the played images name the words.
struct SpeechFixture : ::testing::Test {
    testing::FakePorts fakes;
    void SetUp() override {
        for (int id = 2213; id <= 2326; ++id) {
            fakes.resources.items[{ResourceWave, id}] = {static_cast<unsigned char>(id & 0xFF),
                                                         static_cast<unsigned char>(id >> 8)};
        }
    }
    Ids Played() const {
        Ids ids;
        for (const auto& image : fakes.sound.played) ids.push_back(image[0] | image[1] << 8);
        return ids;
    }
};

TEST_F(SpeechFixture, MatchReportOfThreeNumbersInOnePlay) {
    WaveSpeech speech(&fakes.resources, &fakes.sound, &fakes.pump);
    speech.SpeakMatchReport(3, 1);
    EXPECT_EQ(Played(), (Ids{2321, 2216, 2323, 2324, 2214, 2325}));
    EXPECT_EQ(fakes.pump.all, 0);  // inside an insertion: the UI-only pump only
    EXPECT_EQ(fakes.log.Count("sound.play.sync"), 6u);
}

TEST_F(SpeechFixture, MatchReportPlurals) {
    EXPECT_EQ(MatchReportWaveIds(1, 12), (Ids{2321, 2214, 2322, 2324, 2225, 2326}));
}

TEST_F(SpeechFixture, OddsSentence) {
    WaveSpeech speech(&fakes.resources, &fakes.sound, &fakes.pump);
    speech.SpeakOdds(13'983'816);
    EXPECT_EQ(Played(), (Ids{2319, 2214, 2324, 2226, 2243, 2222, 2241, 2239, 2216, 2242, 2221,
                             2241, 2229, 2320}));
}

TEST_F(SpeechFixture, EmptyListDoesNotTouchTheDevice) {
    EXPECT_EQ(PlayWaveList({}, &fakes.resources, &fakes.sound, &fakes.pump), 0);
    EXPECT_TRUE(fakes.log.calls.empty());
}

TEST_F(SpeechFixture, NoDeviceGivesNoOutput) {
    EXPECT_EQ(PlayWaveList({2213}, &fakes.resources, nullptr, &fakes.pump), wpNoOutput);
    fakes.sound.devices = 0;
    EXPECT_EQ(PlayWaveList({2213, 2214}, &fakes.resources, &fakes.sound, &fakes.pump), wpNoOutput);
    EXPECT_TRUE(fakes.sound.played.empty());
}

TEST_F(SpeechFixture, MissingWordIsReportedAndTheOthersPlay) {
    fakes.resources.items.erase({ResourceWave, 2214});
    EXPECT_EQ(PlayWaveList({2213, 2214, 2215}, &fakes.resources, &fakes.sound, &fakes.pump), wpNotFound);
    EXPECT_EQ(Played(), (Ids{2213, 2215}));
}

TEST_F(SpeechFixture, FailedSoundIsReported) {
    fakes.sound.failPlay = true;
    EXPECT_EQ(PlayWaveList({2213}, &fakes.resources, &fakes.sound, &fakes.pump), wpPlayFailed);
}

// A word waits for a sound still playing before it, letting messages through meanwhile.
TEST_F(SpeechFixture, WordsWaitForASoundStillPlaying) {
    fakes.sound.busyChecks = 2;
    EXPECT_EQ(PlayWaveList({2213}, &fakes.resources, &fakes.sound, &fakes.pump), 0);
    EXPECT_EQ(fakes.log.calls, (std::vector<std::string>{"pump.ui", "sound.busy", "pump.ui", "sound.busy",
                                                         "pump.ui", "sound.play.sync"}));
}

}  // namespace
}  // namespace karvelon
