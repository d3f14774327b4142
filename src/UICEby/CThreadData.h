// The thread of a stop layer as a plain value: its colour and its three texts.
#pragma once

#include "UEPI/IThreadData.h"

#include <cstdint>
#include <string>

namespace UICEby {

// Blue, green and red are 0 and the texts empty when made. Null texts set
// empty ones.
class CThreadData : public UEPI::IThreadData {
public:
    CThreadData() = default;
    // A copy of `other` as `copyThread` makes it (the colour name stays empty).
    explicit CThreadData(const UEPI::IThreadData& other) { copyThread(other, *this); }

    std::uint8_t getBlue() const override { return m_blue; }
    std::uint8_t getGreen() const override { return m_green; }
    std::uint8_t getRed() const override { return m_red; }
    // The chart name.
    const char* getText1() const override { return m_chart.c_str(); }
    // The thread number.
    const char* getText2() const override { return m_number.c_str(); }
    // The colour name.
    const char* getText3() const override { return m_colourName.c_str(); }
    void setBlue(std::uint8_t value) override { m_blue = value; }
    void setGreen(std::uint8_t value) override { m_green = value; }
    void setRed(std::uint8_t value) override { m_red = value; }
    void setText1(const char* text) override { m_chart = text != nullptr ? text : ""; }
    void setText2(const char* text) override { m_number = text != nullptr ? text : ""; }
    void setText3(const char* text) override { m_colourName = text != nullptr ? text : ""; }

    // Red, green, blue, the chart name and the thread number of `from` into
    // `to`, in that order; the colour name of `to` stays as it is.
    static void copyThread(const UEPI::IThreadData& from, UEPI::IThreadData& to);

private:
    std::uint8_t m_blue{0};
    std::uint8_t m_green{0};
    std::uint8_t m_red{0};
    std::string m_chart;
    std::string m_number;
    std::string m_colourName;
};

}  // namespace UICEby
