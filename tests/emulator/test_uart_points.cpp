// The emulated UART point's streams and buffer rules, and the UART device that claims a point and completes its transfers on the user's thread.
#include "NetworkFixture.h"

#include "IOPI/CExceptionHandlerRegistry.h"
#include "IOPI/CUartDevice.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPI/IUartDeviceCB.h"
#include "IOPMgr/CIOPointMGR.h"
#include "PFE/CUartOutputPoint.h"
#include "support/CStateRecorder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace emulatortest {

namespace {

using Bytes = std::vector<std::uint8_t>;
using Lines = std::vector<std::string>;

class CCountingCB : public IOPI::IUartDeviceCB {
public:
    void lineStateChanged(std::int32_t /*state*/) override {}
    void dataReceived() override { ++received; }
    void dataSent() override { ++sent; }

    int received{0};
    int sent{0};
};

// A point whose peripheral answers every block with the block itself.
class CEchoPoint : public PFE::CUartOutputPoint {
public:
    const char* getClassName() const override { return "TestEchoPoint"; }
    bool echo{true};

protected:
    void onWritten(std::int32_t /*count*/) override
    {
        const Bytes block = takeBlock();
        if (echo) {
            deliverReply(block);
        }
    }
};

void deliver(PFE::CUartOutputPoint& point, const Bytes& bytes)
{
    point.getStreamReader().deliver(bytes.data(), static_cast<std::int32_t>(bytes.size()));
}

Bytes readAll(PFE::CUartOutputPoint& point)
{
    Bytes bytes(static_cast<std::size_t>(point.getStreamReader().getAvailable()));
    point.getReader()->read(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    return bytes;
}

std::atomic<int> g_overflows{0};

void countOverflow()
{
    ++g_overflows;
}

class UartPointStreams : public testsupport::MessageThreadsFixture {};

TEST_F(UartPointStreams, ReadsCompleteAtOnceOrWaitForADeliveryOfTheirLength)
{
    CEchoPoint point;
    CCountingCB callback;
    point.registerCB(&callback);
    std::uint8_t target[8]{};

    // A read of 0 answers 0 and still reports.
    EXPECT_EQ(point.getReader()->read(target, 0), 0);
    EXPECT_EQ(callback.received, 1);

    // A read of all that is there empties the buffer.
    deliver(point, {1, 2, 3, 4, 5});
    EXPECT_EQ(point.getReader()->read(target, 5), 5);
    EXPECT_EQ(callback.received, 2);
    EXPECT_EQ(point.getStreamReader().getAvailable(), 0);
    EXPECT_EQ(Bytes(target, target + 5), (Bytes{1, 2, 3, 4, 5}));

    // Two there, five asked: pending until a delivery of five, which fills
    // the rest and leaves two.
    deliver(point, {10, 11});
    EXPECT_EQ(point.getReader()->read(target, 5), -1);
    EXPECT_EQ(callback.received, 2);
    deliver(point, {12, 13, 14, 15, 16});
    EXPECT_EQ(callback.received, 3);
    EXPECT_EQ(Bytes(target, target + 5), (Bytes{10, 11, 12, 13, 14}));
    EXPECT_EQ(readAll(point), (Bytes{15, 16}));
}

TEST_F(UartPointStreams, ADeliveryOfAnotherLengthAbandonsThePendingRead)
{
    CEchoPoint point;
    CCountingCB callback;
    point.registerCB(&callback);
    std::uint8_t target[8]{};

    EXPECT_EQ(point.getReader()->read(target, 5), -1);
    deliver(point, {1, 2, 3});
    EXPECT_EQ(callback.received, 0);
    EXPECT_EQ(point.getStreamReader().getAvailable(), 3);
    // A later delivery of five does not reach the abandoned buffer.
    deliver(point, {4, 5, 6, 7, 8});
    EXPECT_EQ(callback.received, 0);
    EXPECT_EQ(target[0], 0);
    EXPECT_EQ(readAll(point), (Bytes{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(UartPointStreams, CloseForgetsUnreadBytesAndThePendingRead)
{
    CEchoPoint point;
    CCountingCB callback;
    point.registerCB(&callback);
    std::uint8_t target[4]{};
    deliver(point, {1});
    EXPECT_EQ(point.getReader()->read(target, 3), -1);

    EXPECT_TRUE(point.close());
    deliver(point, {7, 8, 9});
    EXPECT_EQ(callback.received, 0);
    EXPECT_EQ(readAll(point), (Bytes{7, 8, 9}));
}

TEST_F(UartPointStreams, WritesReportSentAndReachThePeripheralBeforeTheyReturn)
{
    CEchoPoint point;
    CCountingCB callback;
    point.registerCB(&callback);
    const Bytes command{'J', 0, 'x'};
    EXPECT_EQ(point.getWriter()->write(command.data(), 3), 3);
    EXPECT_EQ(callback.sent, 1);
    EXPECT_EQ(readAll(point), command);

    // Writes go on past 4096 bytes in all: what the peripheral took is free again.
    const Bytes block(1000, 0x55);
    for (int round = 0; round < 10; ++round) {
        ASSERT_EQ(point.getWriter()->write(block.data(), 1000), 1000);
        ASSERT_EQ(readAll(point), block) << round;
    }
}

TEST_F(UartPointStreams, WhatDoesNotFitIsDroppedAndTheOverflowToldOnce)
{
    IOPI::CExceptionHandlerRegistry::registerCallback(IOPI::CExceptionHandlerRegistry::kSerialBufferOverflowSlot,
                                                      &countOverflow);
    CEchoPoint point;
    point.getPoint().PointId = "uartTest";
    g_overflows = 0;
    const Bytes big(3000, 0xAA);
    testing::internal::CaptureStdout();
    deliver(point, big);
    deliver(point, big);
    deliver(point, big);
    const std::string trace = testing::internal::GetCapturedStdout();

    // The registry keeps the first callback of a slot, which may be the
    // exception manager's in a program; the Error line is always there.
    EXPECT_NE(trace.find("uartTest: UART receive buffer full, 1904 bytes dropped"), std::string::npos) << trace;
    EXPECT_EQ(trace.find("3000 bytes dropped"), std::string::npos) << trace;
    EXPECT_LE(g_overflows.load(), 1);
    EXPECT_EQ(readAll(point).size(), 4096U);

    // Read empty, it takes a full buffer again; a partial read makes room
    // for what follows.
    deliver(point, big);
    Bytes part(2000);
    point.getReader()->read(part.data(), 2000);
    deliver(point, Bytes(2000, 0xBB));
    EXPECT_EQ(point.getStreamReader().getAvailable(), 3000);
}

TEST_F(UartPointStreams, NegativeOrNullRequestsAreRefused)
{
    CEchoPoint point;
    CCountingCB callback;
    point.registerCB(&callback);
    std::uint8_t target[2]{};
    testing::internal::CaptureStdout();
    EXPECT_EQ(point.getReader()->read(target, -3), 0);
    EXPECT_EQ(point.getReader()->read(nullptr, 2), 0);
    EXPECT_EQ(point.getWriter()->write(target, -1), 0);
    EXPECT_EQ(point.getWriter()->write(nullptr, 4), 0);
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_NE(trace.find("UART read refused: -3 bytes"), std::string::npos) << trace;
    EXPECT_EQ(callback.received + callback.sent, 0);
}

TEST_F(UartPointStreams, OnlyOneUserClaimsThePoint)
{
    CEchoPoint point;
    EXPECT_TRUE(point.claim());
    EXPECT_FALSE(point.claim());
    EXPECT_TRUE(point.release());
    EXPECT_TRUE(point.claim());
}

TEST(UartDeviceDump, EachByteIsTwoHexDigitsAndABlank)
{
    const std::uint8_t bytes[]{0x01, 0xAB};
    EXPECT_EQ(IOPI::CUartDevice::dumpBytes(bytes, 2), " 1 ab ");
}

// -- the device ---------------------------------------------------------------

class CRecordingRequest : public IOPI::CUartDevice::CUartDeviceReadCB, public IOPI::CUartDevice::CUartDeviceWriteCB {
public:
    void readDone() override { done.push_back("read " + std::to_string(CUartDeviceReadCB::m_length)); }
    void writeDone() override { done.push_back("write " + std::to_string(CUartDeviceWriteCB::m_length)); }

    Lines done;
};

class UartDeviceTest : public NetworkFixture {
protected:
    void SetUp() override
    {
        NetworkFixture::SetUp();
        static IOPMgr::CIOPointMGR points;
        if (IOPI::IIOPointMGR::getInstance() == nullptr) {
            IOPI::IIOPointMGR::setInstance(&points);
        }
        m_point = std::make_unique<CEchoPoint>();
        m_point->getPoint().PointId = "uartEcho";
        m_point->registerIOPoints();
    }
    void TearDown() override
    {
        for (auto& device : m_devices) {
            destroyOn(m_thread, device);
        }
        IOPI::IIOPointMGR::getInstance()->unregisterIOPoint("uartEcho");
        m_point.reset();
        NetworkFixture::TearDown();
    }

    IOPI::CUartDevice& openDevice()
    {
        m_devices.push_back(makeOn<IOPI::CUartDevice>(m_thread, "uartEcho", m_thread));
        IOPI::CUartDevice& device = *m_devices.back();
        runOn(m_thread, [&] { device.open(); });
        return device;
    }

    std::unique_ptr<CEchoPoint> m_point;
    std::vector<std::unique_ptr<IOPI::CUartDevice>> m_devices;
};

TEST_F(UartDeviceTest, ASecondDeviceOnOnePointIsRefusedUntilTheFirstIsGone)
{
    IOPI::CUartDevice& first = openDevice();
    testing::internal::CaptureStdout();
    IOPI::CUartDevice& second = openDevice();
    const std::string trace = testing::internal::GetCapturedStdout();

    EXPECT_TRUE(first.isBound());
    EXPECT_FALSE(second.isBound());
    EXPECT_NE(trace.find("UartDevice is locked by another one: uartEcho"), std::string::npos) << trace;

    destroyOn(m_thread, m_devices.front());
    EXPECT_TRUE(openDevice().isBound());
}

TEST_F(UartDeviceTest, AMissingPointLeavesTheDeviceUnbound)
{
    m_devices.push_back(makeOn<IOPI::CUartDevice>(m_thread, "uartNowhere", m_thread));
    IOPI::CUartDevice& device = *m_devices.back();
    CRecordingRequest request;
    std::uint8_t buffer[2]{};
    testing::internal::CaptureStdout();
    runOn(m_thread, [&] {
        device.open();
        EXPECT_EQ(device.read(buffer, 2, &request), -1);
    });
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(device.isBound());
    EXPECT_NE(trace.find("Failed to find IOPoint: uartNowhere"), std::string::npos) << trace;
    EXPECT_TRUE(request.done.empty());
}

TEST_F(UartDeviceTest, EveryTransferEndsWithOneCompletionOnTheDevicesThread)
{
    IOPI::CUartDevice& device = openDevice();
    CRecordingRequest request;
    const std::uint8_t command[]{'a', 'b', 'c'};
    std::uint8_t reply[3]{};
    runOn(m_thread, [&] {
        EXPECT_EQ(device.write(command, 3, &request), 3);
        // The echo is there: served at once, completed after the event.
        EXPECT_EQ(device.read(reply, 3, &request), 3);
        EXPECT_TRUE(request.done.empty());
        EXPECT_TRUE(device.isReadPending());
    });
    EXPECT_EQ(request.done, (Lines{"write 3", "read 3"}));
    EXPECT_FALSE(device.isReadPending());
    EXPECT_FALSE(device.isWritePending());
    EXPECT_EQ(Bytes(reply, reply + 3), (Bytes{'a', 'b', 'c'}));

    // A read that waits completes with the delivery of its length.
    runOn(m_thread, [&] { EXPECT_EQ(device.read(reply, 2, &request), -1); });
    deliver(*m_point, {'x', 'y'});
    settle();
    EXPECT_EQ(request.done, (Lines{"write 3", "read 3", "read 2"}));
}

TEST_F(UartDeviceTest, ACancelledReadIsForgottenAndItsLateNotificationCompletesNothing)
{
    IOPI::CUartDevice& device = openDevice();
    CRecordingRequest first;
    CRecordingRequest second;
    std::uint8_t reply[2]{};
    runOn(m_thread, [&] {
        deliver(*m_point, {1});
        // Served at once; its completion is queued when the read is cancelled.
        EXPECT_EQ(device.read(reply, 1, &first), 1);
        device.cancelRead();
        EXPECT_FALSE(device.isReadPending());
        EXPECT_EQ(device.read(reply, 2, &second), -1);
    });
    EXPECT_TRUE(first.done.empty());
    EXPECT_TRUE(second.done.empty());
    EXPECT_TRUE(device.isReadPending());

    deliver(*m_point, {5, 6});
    settle();
    EXPECT_EQ(second.done, (Lines{"read 2"}));
}

TEST_F(UartDeviceTest, ASecondReadWhilePendingIsAnAssertionAndRefused)
{
    IOPI::CUartDevice& device = openDevice();
    CRecordingRequest request;
    std::uint8_t reply[2]{};
    runOn(m_thread, [&] {
        EXPECT_EQ(device.read(reply, 2, &request), -1);
        EXPECT_EQ(device.read(reply, 2, &request), -1);
    });
    EXPECT_EQ(traceController().takeAssertionsOf("CUartDevice"), 1U);
}

TEST_F(UartDeviceTest, CloseUnregistersFromThePointAndKeepsTheClaim)
{
    IOPI::CUartDevice& device = openDevice();
    CRecordingRequest request;
    std::uint8_t reply[2]{};
    runOn(m_thread, [&] {
        EXPECT_EQ(device.read(reply, 2, &request), -1);
        device.close();
    });
    deliver(*m_point, {1, 2});
    settle();
    EXPECT_TRUE(request.done.empty());
    EXPECT_TRUE(device.isBound());
    EXPECT_FALSE(m_point->claim());
}

TEST_F(UartDeviceTest, Sequence_eachReceivedDataReentersRunning)
{
    CStateRecorder recorder;
    m_devices.push_back(makeOn<IOPI::CUartDevice>(m_thread, "uartEcho", m_thread));
    IOPI::CUartDevice& device = *m_devices.back();
    recorder.watch(device);
    recorder.take();
    CRecordingRequest request;
    const std::uint8_t command[]{'Q'};
    std::uint8_t reply[1]{};
    runOn(m_thread, [&] {
        device.open();
        device.write(command, 1, &request);
        device.read(reply, 1, &request);
    });
    EXPECT_EQ(recorder.take(),
              (Lines{"Enter running", "Transition running->running", "Exit running", "Enter running"}));
    EXPECT_EQ(request.done, (Lines{"write 1", "read 1"}));
}

}  // namespace

}  // namespace emulatortest
