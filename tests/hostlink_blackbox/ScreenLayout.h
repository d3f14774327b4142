// Layout checks on the machine screen's picture: a text written over a cell stands inside the cell and apart from
// the picture the cell shows, so neither covers the other.
#pragma once

#include "MachineScreen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

namespace hostlinkbb {

inline std::string describeBox(const CMachineScreen::SBox& box)
{
    return "(" + std::to_string(box.left) + "," + std::to_string(box.top) + ")-(" + std::to_string(box.right) + "," +
           std::to_string(box.bottom) + ")";
}

// The text's pixels (`isText`) and the picture's (`isPicture`, never a text pixel) within `cell`: the text stands
// inside the cell, off its edge, and at least a pixel apart from the picture all round.
inline ::testing::AssertionResult textClearOfPicture(const hostlink::SSnapshot& shot, const CMachineScreen::SBox& cell,
                                                     const std::function<bool(std::uint32_t)>& isText,
                                                     const std::function<bool(std::uint32_t)>& isPicture)
{
    const CMachineScreen::SBox text = CMachineScreen::boxOf(shot, cell, isText);
    const CMachineScreen::SBox picture =
        CMachineScreen::boxOf(shot, cell, [&](std::uint32_t colour) { return !isText(colour) && isPicture(colour); });
    if (text.empty() || picture.empty()) {
        return ::testing::AssertionFailure() << "the cell " << describeBox(cell) << " shows text " << describeBox(text)
                                             << " and picture " << describeBox(picture);
    }
    if (text.left <= cell.left || text.top <= cell.top || text.right >= cell.right || text.bottom >= cell.bottom) {
        return ::testing::AssertionFailure()
               << "the text " << describeBox(text) << " reaches the edge of its cell " << describeBox(cell);
    }
    const bool apart = text.right < picture.left || picture.right < text.left || text.bottom < picture.top ||
                       picture.bottom < text.top;
    if (!apart) {
        return ::testing::AssertionFailure()
               << "the text " << describeBox(text) << " touches the picture " << describeBox(picture);
    }
    return ::testing::AssertionSuccess();
}

inline int lightness(std::uint32_t colour)
{
    return static_cast<int>(((colour >> 16) & 0xFFu) * 299 + ((colour >> 8) & 0xFFu) * 587 + (colour & 0xFFu) * 114) /
           1000;
}

}  // namespace hostlinkbb
