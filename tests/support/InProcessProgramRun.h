// The whole program run in-process, as the bootstrap wires it, for a check made while it runs.
#pragma once

#include "CBootstrap.h"

#include "MSGI/MessageDelivery.h"
#include "SYMI/ISystemMGR.h"
#include "support/CInProcessProgram.h"
#include "oxf/OMClock.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>

// Runs the program on a thread of its own, the manual clock advanced a tick at a time; once its messages are
// delivered, `check` runs once on the test's thread and the program is then told to end. Fails the test when the
// check never ran or the program did not end with 0. A program that has not ended after `tickLimit` ticks ends the
// test process: waiting for its thread would hang the test run.
inline void runProgramForCheck(const std::function<void()>& check, int tickLimit = 3000)
{
    CProgramEnd end;
    std::thread program([&end] {
        CBootstrap bootstrap;
        end.set(bootstrap.runSystem());
    });
    bool checked = false;
    for (int tick = 0; tick < tickLimit && !end.waitBriefly(); ++tick) {
        if (!checked && MSGI::isMessageDeliveryStarted()) {
            check();
            checked = true;
            if (SYMI::ISystemMGR* system = SYMI::ISystemMGR::findInstance()) {
                system->terminate();
            }
        }
        OMClock::advance(CBootstrap::kTickMs);
    }
    if (!end.waitBriefly()) {
        ADD_FAILURE() << "the program did not end after " << tickLimit << " ticks";
        std::fflush(nullptr);
        std::_Exit(1);
    }
    program.join();
    EXPECT_TRUE(checked);
    EXPECT_EQ(end.getExitCode(), 0);
}
