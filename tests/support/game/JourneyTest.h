#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/Missing.h"
#include "support/game/GameDriver.h"

/// A test that plays the game through `game`, which is not launched yet. A step that fails ends the test with what is
/// on screen, and content that was asked for in vain fails it too.
class JourneyTest : public testing::Test {
protected:
    explicit JourneyTest(sandbox::Start start = sandbox::Start::Developed) : game({.start = start}) {}

    void TearDown() override { EXPECT_THAT(engine::missingThings(), testing::IsEmpty()); }

    GameDriver game;
};

/// A journey that begins in the developed city.
class CityJourneyTest : public JourneyTest {
protected:
    using JourneyTest::JourneyTest;
    void SetUp() override { game.launchAndLogIn(); }
};
