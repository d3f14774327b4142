// The file browser's list: options, filter, sort, required parameters, selection, and the texts of the nodes.
#include "BrowserFixture.h"

#include <gtest/gtest.h>

namespace browsertest {
namespace {
}  // namespace
}  // namespace browsertest
