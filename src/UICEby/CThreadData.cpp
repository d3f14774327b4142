#include "UICEby/CThreadData.h"

#include <string>

namespace UICEby {

void CThreadData::copyThread(const UEPI::IThreadData& from, UEPI::IThreadData& to)
{
    if (&from == &to) {
        return;
    }
    to.setRed(from.getRed());
    to.setGreen(from.getGreen());
    to.setBlue(from.getBlue());
    // Copies first: the texts of `from` may live in `to`.
    const std::string chart = from.getText1() != nullptr ? from.getText1() : "";
    const std::string number = from.getText2() != nullptr ? from.getText2() : "";
    to.setText1(chart.c_str());
    to.setText2(number.c_str());
}

}  // namespace UICEby
