// How much slower than plain this test run may be: a sanitizer run sets VXK_TEST_TIME_SCALE.
#pragma once

namespace testsupport {

// The whole number in VXK_TEST_TIME_SCALE, 2 to 100; 1 when it is unset, not
// a whole number or out of that range. Limits on the wall clock are
// multiplied by it (a program or a thread slowed by a sanitizer keeps its
// order, not its pace).
int timeScale();

}  // namespace testsupport
