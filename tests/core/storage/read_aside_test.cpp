// Reading beside the program's thread: what the reading hands over runs on the program's
// thread, in order, while the reading waits for it; the gauge of a stage shows only in that
// stage; what the reading throws comes out on the program's thread; and stopping to listen
// ends a reading that is waiting.
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "core/storage/read_aside.h"
#include "support/fake_ports.h"

namespace karvelon {
namespace {

using testing::CallLog;
using testing::FakePrompter;

TEST(ReadAside, HandedCallsRunOnTheProgramThreadInTurnWhileTheReadingWaits) {
    CallLog log;
    FakePrompter prompter(log);
    prompter.answers = {AnswerNo, AnswerRetry};
    const std::thread::id program = std::this_thread::get_id();
    std::vector<std::thread::id> ranOn;
    std::vector<int> seenAfterEach;
    std::vector<int> answers;

    ReadAside aside;
    ASSERT_TRUE(aside.Start([&](ReadAside& reading) {
        const AsidePorts with(reading, &prompter, 0);
        for (int i = 0; i < 3; ++i) {
            reading.OnProgramThread([&] { ranOn.push_back(std::this_thread::get_id()); });
            seenAfterEach.push_back(static_cast<int>(ranOn.size()));
        }
        with.ports().prompter->Message("Caption", "Record #2 is damaged");
        answers.push_back(with.ports().prompter->Question("Caption", "Go on?"));
        answers.push_back(with.ports().prompter->MessageBox("Caption", "Again?", BoxButtons::RetryCancel, BoxIcon::Error));
        reading.Reached();
    }));
    aside.Await(1, 0, nullptr, nullptr);
    aside.Finish();

    EXPECT_EQ(ranOn, std::vector<std::thread::id>(3, program));
    EXPECT_EQ(seenAfterEach, (std::vector<int>{1, 2, 3}));  // each call was done before the reading went on
    EXPECT_EQ(log.calls, (std::vector<std::string>{"message:Caption:Record #2 is damaged", "question:Caption:Go on?",
                                                   "box:Caption:Again?"}));
    EXPECT_EQ(answers, (std::vector<int>{AnswerNo, AnswerRetry}));
}

TEST(ReadAside, EachWaitShowsTheGaugeOfItsOwnStageOnly) {
    CallLog log;
    testing::FakePump pump(log);
    ReadAside aside;
    ASSERT_TRUE(aside.Start([](ReadAside& reading) {
        const AsidePorts first(reading, nullptr, 0);
        first.ports().progress->SetPercent(90);
        reading.Reached();
        // Still the first stage's value when the second wait starts: not shown there.
        reading.OnProgramThread([] {});
        const AsidePorts second(reading, nullptr, 1);
        second.ports().progress->SetPercent(130);  // kept within 0..100
        reading.Reached();
    }));
    std::vector<int> firstShown, secondShown;
    aside.Await(1, 0, [&](int percent) { firstShown.push_back(percent); }, &pump);
    aside.Await(2, 1, [&](int percent) { secondShown.push_back(percent); }, &pump);
    aside.Finish();
    EXPECT_EQ(firstShown, std::vector<int>{90});
    EXPECT_EQ(secondShown, std::vector<int>{100});
}

TEST(ReadAside, WhatTheReadingThrowsComesOutOfFinish) {
    ReadAside aside;
    ASSERT_TRUE(aside.Start([](ReadAside& reading) {
        reading.Reached();
        throw std::runtime_error("disk gone");
    }));
    aside.Await(2, 0, nullptr, nullptr);  // ends with the reading, short of its steps
    EXPECT_THROW(aside.Finish(), std::runtime_error);
}

// Once the steps are done, the program's thread learns of a failure without waiting for a
// reading that is still finishing.
TEST(ReadAside, AFailureIsRethrownWithoutWaitingForTheReadingsEnd) {
    ReadAside failing;
    ASSERT_TRUE(failing.Start([](ReadAside&) { throw std::runtime_error("disk gone"); }));
    failing.Await(1, 0, nullptr, nullptr);
    EXPECT_THROW(failing.RethrowFailure(), std::runtime_error);
    EXPECT_NO_THROW(failing.Finish());  // told once

    std::atomic<bool> released{false};
    bool releasedInTime = false;
    ReadAside finishing;
    ASSERT_TRUE(finishing.Start([&](ReadAside& reading) {
        reading.Reached();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!released && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        releasedInTime = released;
    }));
    finishing.Await(1, 0, nullptr, nullptr);
    EXPECT_NO_THROW(finishing.RethrowFailure());
    released = true;
    finishing.Finish();
    EXPECT_TRUE(releasedInTime);
}

TEST(ReadAside, AReadingWaitingOnTheProgramThreadEndsWhenNobodyListens) {
    bool ran = false;
    bool returned = false;
    {
        ReadAside aside;
        ASSERT_TRUE(aside.Start([&](ReadAside& reading) {
            reading.OnProgramThread([&] { ran = true; });
            returned = true;
        }));
    }  // never awaited: the end of the aside stops listening and waits for the reading
    EXPECT_TRUE(returned);
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace karvelon
