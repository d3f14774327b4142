#include "ForeignFileWriters.h"

#include <array>

namespace uep {

namespace {

// DST: each of x and y in balanced ternary with the digits 1, 3, 9, 27, 81,
// in that order: the byte of each digit and its masks for + and −.
struct SDstDigitBits {
    std::size_t byte;
    std::uint8_t plusX;
    std::uint8_t minusX;
    std::uint8_t plusY;
    std::uint8_t minusY;
};
constexpr std::array<SDstDigitBits, 5> kDstDigits = {{
    {0, 0x01, 0x02, 0x80, 0x40},
    {1, 0x01, 0x02, 0x80, 0x40},
    {0, 0x04, 0x08, 0x20, 0x10},
    {1, 0x04, 0x08, 0x20, 0x10},
    {2, 0x04, 0x08, 0x20, 0x10},
}};

void putDstAxis(std::array<std::uint8_t, 3>& record, std::int32_t value, bool isX)
{
    for (const SDstDigitBits& digit : kDstDigits) {
        std::int32_t rest = ((value % 3) + 3) % 3;
        if (rest == 2) {
            rest = -1;
        }
        if (rest == 1) {
            record[digit.byte] |= isX ? digit.plusX : digit.plusY;
        } else if (rest == -1) {
            record[digit.byte] |= isX ? digit.minusX : digit.minusY;
        }
        value = (value - rest) / 3;
    }
}

void putJefStitches(FileBytes& out, const FilePlan& plan)
{
    for (std::size_t index = 0; index < plan.size(); ++index) {
        if (index > 0) {
            out.insert(out.end(), {0x80, 0x01, 0x00, 0x00});
        }
        for (const auto& [dx, dy] : plan[index].moves) {
            out.push_back(static_cast<std::uint8_t>(dx));
            out.push_back(static_cast<std::uint8_t>(dy));
        }
    }
    out.insert(out.end(), {0x80, 0x10});
}

void putPecValue(FileBytes& out, std::int32_t value)
{
    if (value >= -64 && value <= 63) {
        out.push_back(static_cast<std::uint8_t>(value < 0 ? value + 128 : value));
        return;
    }
    const auto bits = static_cast<std::uint32_t>(value) & 0xFFFU;
    out.push_back(static_cast<std::uint8_t>(0x80U | (bits >> 8)));
    out.push_back(static_cast<std::uint8_t>(bits & 0xFFU));
}

void putPecStitches(FileBytes& out, const FilePlan& plan)
{
    for (std::size_t index = 0; index < plan.size(); ++index) {
        if (index > 0) {
            out.insert(out.end(), {0xFE, 0xB0, 0x02});
        }
        for (const auto& [dx, dy] : plan[index].moves) {
            putPecValue(out, dx);
            putPecValue(out, dy);
        }
    }
    out.insert(out.end(), {0xFF, 0x00});
}

void putPcsCoordinate(FileBytes& out, std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value) & 0xFFFFFFU;
    out.push_back(static_cast<std::uint8_t>(bits & 0xFFU));
    out.push_back(static_cast<std::uint8_t>((bits >> 8) & 0xFFU));
    out.push_back(static_cast<std::uint8_t>(bits >> 16));
}

}  // namespace

void putU16(FileBytes& out, std::uint32_t value)
{
    out.push_back(static_cast<std::uint8_t>(value & 0xFFU));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFFU));
}

void putU32(FileBytes& out, std::uint32_t value)
{
    putU16(out, value & 0xFFFFU);
    putU16(out, value >> 16);
}

void padTo(FileBytes& out, std::size_t size)
{
    if (out.size() < size) {
        out.resize(size, 0x20);
    }
}

FileBytes writeDstFile(const FilePlan& plan)
{
    FileBytes out{'L', 'A', ':', 'T', 'E', 'S', 'T'};
    padTo(out, 512);
    for (std::size_t index = 0; index < plan.size(); ++index) {
        if (index > 0) {
            out.insert(out.end(), {0x00, 0x00, 0xC3});
        }
        for (const auto& [dx, dy] : plan[index].moves) {
            std::array<std::uint8_t, 3> record{0x00, 0x00, 0x03};
            putDstAxis(record, dx, true);
            putDstAxis(record, dy, false);
            out.insert(out.end(), record.begin(), record.end());
        }
    }
    out.insert(out.end(), {0x00, 0x00, 0xF3});
    return out;
}

FileBytes writeJefFile(const FilePlan& plan)
{
    FileBytes out;
    const auto count = static_cast<std::uint32_t>(plan.size());
    putU32(out, 116 + 4 * count);
    padTo(out, 24);
    putU32(out, count);
    putU32(out, 0);
    padTo(out, 116);
    for (const SFileLayer& layer : plan) {
        putU32(out, static_cast<std::uint32_t>(layer.colour));
    }
    putJefStitches(out, plan);
    return out;
}

FileBytes writeSewFile(const FilePlan& plan)
{
    FileBytes out;
    putU16(out, static_cast<std::uint32_t>(plan.size()));
    for (const SFileLayer& layer : plan) {
        putU16(out, static_cast<std::uint32_t>(layer.colour));
    }
    padTo(out, 7544);
    putJefStitches(out, plan);
    return out;
}

FileBytes writePecFile(const FilePlan& plan)
{
    FileBytes out{'#', 'P', 'E', 'C', '0', '0', '0', '1'};
    padTo(out, 56);
    out.push_back(static_cast<std::uint8_t>(plan.size() - 1));
    for (const SFileLayer& layer : plan) {
        out.push_back(static_cast<std::uint8_t>(layer.colour));
    }
    padTo(out, 540);
    putPecStitches(out, plan);
    return out;
}

FileBytes writePesFile(const FilePlan& plan)
{
    constexpr std::size_t kBlock = 30;
    FileBytes out{'#', 'P', 'E', 'S', '0', '0', '0', '1'};
    out.insert(out.end(), {static_cast<std::uint8_t>(kBlock), 0x00, 0x00});
    padTo(out, kBlock + 48);
    out.push_back(static_cast<std::uint8_t>(plan.size() - 1));
    for (const SFileLayer& layer : plan) {
        out.push_back(static_cast<std::uint8_t>(layer.colour));
    }
    padTo(out, kBlock + 532);
    putPecStitches(out, plan);
    return out;
}

FileBytes writePcsFile(const FilePlan& plan)
{
    FileBytes out{0x32, 0x03};
    putU16(out, static_cast<std::uint32_t>(plan.size()));
    for (const SFileLayer& layer : plan) {
        const auto colour = static_cast<std::uint32_t>(layer.colour);
        out.insert(out.end(),
                   {static_cast<std::uint8_t>(colour & 0xFFU), static_cast<std::uint8_t>((colour >> 8) & 0xFFU),
                    static_cast<std::uint8_t>((colour >> 16) & 0xFFU), 0x00});
    }
    FileBytes records;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::uint32_t count = 0;
    for (std::size_t index = 0; index < plan.size(); ++index) {
        // The first change repeats palette entry 0: layer n takes entry n − 1.
        if (index > 0) {
            records.insert(records.end(), 9, 0x00);
            records.back() = 0x01;
            ++count;
        }
        for (const auto& [dx, dy] : plan[index].moves) {
            x += dx;
            y += dy;
            records.push_back(0x00);
            putPcsCoordinate(records, x);
            records.push_back(0x00);
            putPcsCoordinate(records, y);
            records.push_back(0x00);
            ++count;
        }
    }
    putU16(out, count + 2);
    out.insert(out.end(), 18, 0x00);
    out.insert(out.end(), records.begin(), records.end());
    return out;
}

FileBytes writeXxxFile(const FilePlan& plan)
{
    FileBytes out;
    padTo(out, 39);
    putU16(out, static_cast<std::uint32_t>(plan.size()));
    padTo(out, 256);
    for (std::size_t index = 0; index < plan.size(); ++index) {
        if (index > 0) {
            out.insert(out.end(), {0x7F, 0x08});
        }
        for (const auto& [dx, dy] : plan[index].moves) {
            out.push_back(static_cast<std::uint8_t>(dx));
            out.push_back(static_cast<std::uint8_t>(dy));
        }
    }
    // The closing colour change, whose layer the reader drops again.
    out.insert(out.end(), {0x7F, 0x08});
    const auto areaEnd = static_cast<std::uint32_t>(out.size());
    out[252] = static_cast<std::uint8_t>((areaEnd - 6) & 0xFFU);
    out[253] = static_cast<std::uint8_t>(((areaEnd - 6) >> 8) & 0xFFU);
    out[254] = static_cast<std::uint8_t>(((areaEnd - 6) >> 16) & 0xFFU);
    out[255] = static_cast<std::uint8_t>((areaEnd - 6) >> 24);
    for (const SFileLayer& layer : plan) {
        const auto colour = static_cast<std::uint32_t>(layer.colour);
        out.insert(out.end(),
                   {0x00, static_cast<std::uint8_t>(colour & 0xFFU), static_cast<std::uint8_t>((colour >> 8) & 0xFFU),
                    static_cast<std::uint8_t>((colour >> 16) & 0xFFU)});
    }
    return out;
}

}  // namespace uep
