// The machine-setting screens and the cutting-length screen at work: the encoders' bindings, the feet, the needle reminder's save, the cutting length's texts and gauge, and the thread tension screen's picture.
#include "SettingAppFixture.h"

namespace sewsettingtest {
namespace {

using SettingScreens = SettingAppFixture;

}  // namespace
}  // namespace sewsettingtest
