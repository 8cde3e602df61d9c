/*
 * Parses short command lines and passes the options to makeAudioDevice, expecting an SdlAudio
 * unless --headless is given. Asking for a screenshot makes no difference.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/backends/sdl/SdlAudio.h"
#include "platform/desktop/HostAudio.h"

namespace {

TEST(HostAudio, AWindowedRunPlaysThroughTheMixerAndAHeadlessOneKeepsTheRecording) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);  // no sound card needed
  struct Case {
    std::vector<std::string> args;
    bool mixer;
  } cases[] = {
      {{}, true},
      {{"--frames", "10", "--screenshot", "shot.png"}, true},
      {{"--headless"}, false},
      {{"--headless", "--screenshot", "shot.png"}, false},
  };
  for (const Case& c : cases) {
    host::ParsedOptions parsed = host::parseHostOptions(c.args, {"/assets", "/saves/"});
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    std::unique_ptr<engine::AudioDevice> device = host::makeAudioDevice(parsed.options);
    SCOPED_TRACE(testing::PrintToString(c.args));
    if (c.mixer) {
      // The cast yields null for a missing device as well as for one of another type, so this
      // checks both.
      EXPECT_NE(dynamic_cast<engine::SdlAudio*>(device.get()), nullptr);
    } else {
      EXPECT_EQ(device, nullptr);
    }
  }
}

}  // namespace
