/*
 * Runs the game in a desktop process, from checked options to exit status. runHost() first refuses
 * bad input and unusable outputs, then sets the process-wide services (search paths, stores,
 * clocks, random numbers), gives the director its back end and starts the game. Its loop then
 * injects the recorded inputs due, runs one frame, and lets the traces and screenshots look at the
 * result. At the end it waits for the stores' writes before it takes down audio, director and
 * textures. The order matters, as later steps read what earlier ones set.
 */
#include "platform/desktop/Host.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "common/ServerAddress.h"
#include "engine/audio/AudioEngine.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/io/Files.h"
#include "engine/io/SearchPaths.h"
#include "engine/render/TextureCache.h"
#include "engine/store/Store.h"
#include "platform/desktop/BattleTrace.h"
#include "platform/desktop/GameStart.h"
#include "platform/desktop/HostAudio.h"
#include "platform/desktop/JavaStandIn.h"
#include "platform/desktop/OutputPaths.h"
#include "platform/desktop/SaveFolder.h"
#include "platform/desktop/SaveNotice.h"
#include "platform/desktop/SceneTrace.h"

namespace host {
namespace {

// The handler only sets this flag, since little else may be done inside a signal handler; the main
// loop reads it once a frame and leaves in the normal way, so saves are still awaited.
volatile std::sig_atomic_t stopSignal = 0;

void onStopSignal(int) {
  stopSignal = 1;
}

void installStopHandlers() {
  struct sigaction action {};
  action.sa_handler = onStopSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

// Prints the reason and returns false on failure, leaving both lists as they were; they are
// replaced only when the whole script parses.
bool readInputs(const std::string& path, std::vector<RecordedInput>& inputs, std::vector<uint64_t>& shots) {
  std::optional<std::string> text = engine::Files::readText(path);
  if (!text) {
    std::fprintf(stderr, "gravelight: cannot read the input file \"%s\"\n", path.c_str());
    return false;
  }
  ParsedInputs parsed = parseInputScript(*text, path);
  if (!parsed.ok()) {
    std::fprintf(stderr, "gravelight: %s\n", parsed.error.c_str());
    return false;
  }
  inputs = std::move(parsed.inputs);
  shots = std::move(parsed.shots);
  return true;
}

// A factory in the options wins over everything else. A headless run gets the plain headless back
// end unless a screenshot is wanted, which needs SDL drawing offscreen. Null means SDL could not
// start, already reported here.
std::unique_ptr<engine::Backend> makeBackend(const HostOptions& options) {
  if (options.backend) return options.backend();
  if (options.headless && options.screenshot.empty()) return std::make_unique<engine::HeadlessBackend>();
  engine::SdlBackend::Options sdl;
  sdl.offscreen = options.headless;
  std::unique_ptr<engine::SdlBackend> backend = engine::SdlBackend::create(sdl);
  if (!backend)
    std::fprintf(stderr, options.headless ? "gravelight: SDL's offscreen video is unavailable, no screenshot\n"
                                          : "gravelight: cannot open a window (no display?); try --headless\n");
  return backend;
}

bool writeScreenshot(const std::string& file) {
  if (engine::Director::getInstance()->getBackend()->saveScreenshot(file)) return true;
  std::fprintf(stderr, "gravelight: cannot write the screenshot \"%s\"\n", file.c_str());
  return false;
}

}  // namespace

int runHost(const HostOptions& options) {
  engine::setMinimumLogLevel(options.logLevel);
  if (!std::filesystem::is_directory(options.assets)) {
    std::fprintf(stderr, "gravelight: the asset folder \"%s\" does not exist\n", options.assets.c_str());
    return 2;
  }
  std::vector<RecordedInput> inputs;
  std::vector<uint64_t> shots;
  if (!options.inputFile.empty() && !readInputs(options.inputFile, inputs, shots)) return 2;
  // Before any output is made, so that a refused start leaves none behind.
  if (std::string unusable = unusableOutput(options); !unusable.empty()) {
    std::fprintf(stderr, "gravelight: %s\n", unusable.c_str());
    return 2;
  }
  if (!options.logFile.empty()) engine::setLogFile(options.logFile);
  std::unique_ptr<SceneTrace> trace;
  if (!options.traceFile.empty()) {
    std::string traceError;
    trace = SceneTrace::open(options.traceFile, traceError);
    if (!trace) {
      std::fprintf(stderr, "gravelight: %s\n", traceError.c_str());
      return 2;
    }
  }
  std::unique_ptr<BattleTrace> battleTrace;
  if (!options.battleTraceFile.empty()) {
    std::string traceError;
    battleTrace = BattleTrace::open(options.battleTraceFile, traceError);
    if (!battleTrace) {
      std::fprintf(stderr, "gravelight: %s\n", traceError.c_str());
      return 2;
    }
  }
  std::string folderError;
  // The claim is a local of runHost(), so it lasts until the function returns, after the last
  // store write has been waited for.
  std::unique_ptr<SaveFolder> saveFolder = SaveFolder::claim(options.saveDir, folderError);
  if (!saveFolder) {
    std::fprintf(stderr, "gravelight: %s\n", folderError.c_str());
    return 2;
  }

  engine::SearchPaths::instance().setRoot(options.assets);
  engine::Store::setFolder(options.saveDir);
  if (options.clock) {
    // A replay needs the same readings on every run: both clocks follow the frames instead.
    engine::Clock::setWallSeconds(static_cast<double>(*options.clock));
    engine::Clock::setSecondsSinceBoot(0.0);
  }
  JavaStandInOptions java = options.java;
  java.fixedClocks = options.clock.has_value();
  installJavaStandIn(java);
  ServerAddress::set(options.server);
  // Without a seed the wall clock supplies one. This comes after the clock is set, so a run with
  // --clock alone also gets the same seed each time.
  engine::seedRandom(options.seed ? *options.seed : static_cast<unsigned>(engine::Clock::wallSeconds()));

  std::unique_ptr<engine::Backend> backend = makeBackend(options);
  if (!backend) return 1;
  engine::Director* director = engine::Director::getInstance();
  director->setBackend(std::move(backend));
  // A null device is not installed, which leaves the audio engine with the one it already has.
  if (std::unique_ptr<engine::AudioDevice> audio = makeAudioDevice(options))
    engine::AudioEngine::instance().setDevice(std::move(audio));
  // Installed after the back end is made, so these handlers replace any that its start-up put in
  // place.
  installStopHandlers();
  startGame();
  engine::log(engine::LogLevel::Info, "gravelight %s: assets \"%s\", saves \"%s\"", GRAVELIGHT_VERSION,
              options.assets.c_str(), options.saveDir.c_str());

  const bool paced = !options.headless;
  auto next = std::chrono::steady_clock::now();
  size_t nextInput = 0, nextShot = 0;
  SaveNotice saveNotice;
  int status = 0;
  // A frame limit of 0 means no limit.
  while (!stopSignal && !director->isQuitRequested() &&
         (options.frames == 0 || director->getTotalFrames() < options.frames)) {
    // The number of the frame about to run, so the first is 1, the lowest frame an input script
    // accepts.
    uint64_t frame = director->getTotalFrames() + 1;
    // The inputs are sorted by frame, so one index walks them once. Several for the same frame are
    // injected together, in order, before that frame runs.
    for (; nextInput < inputs.size() && inputs[nextInput].frame <= frame; ++nextInput)
      director->injectInput(inputs[nextInput].event);
    director->mainLoop();
    saveNotice.afterFrame(frame);
    if (trace) trace->afterFrame(frame, director->getRunningScene());
    if (battleTrace) battleTrace->afterFrame(frame, director->getRunningScene());
    // Taken after the frame has run, so the picture shows its result. A failed write only marks
    // the exit status; the run goes on.
    for (; nextShot < shots.size() && shots[nextShot] <= frame; ++nextShot) {
      if (!options.screenshot.empty() && !writeScreenshot(shotFile(options.screenshot, frame))) status = 1;
      if (options.afterShot) options.afterShot(frame);
    }
    // Advancing after the frame lets frame 1 see exactly the start time asked for.
    if (options.clock) engine::Clock::advance(director->getAnimationInterval());
    if (!paced) continue;
    auto interval = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(director->getAnimationInterval()));
    // Each deadline is counted from the previous deadline, not from now, so small oversleeps do
    // not add up. At 30 frames a second, the check below gives up catching up once the run is
    // about 167 ms late.
    next += interval;
    auto now = std::chrono::steady_clock::now();
    if (now > next + 5 * interval) next = now;  // fell far behind (a debugger, a slow disk): do not race to catch up
    std::this_thread::sleep_until(next);
  }
  if (stopSignal) engine::log(engine::LogLevel::Info, "gravelight: stopped by a signal");

  // The last frame goes to the plain file name, while the shots above carry their frame number.
  if (!options.screenshot.empty() && !writeScreenshot(options.screenshot)) status = 1;
  if (options.afterShot) options.afterShot(director->getTotalFrames());
  if (!engine::Store::waitForWrites()) {
    std::fprintf(stderr, "gravelight: the saves in \"%s\" could not all be written; the latest changes are lost\n",
                 options.saveDir.c_str());
    // An earlier screenshot failure keeps its status 1; lost saves are then told only on stderr.
    if (status == 0) status = 3;
  }
  engine::AudioEngine::instance().setDevice(nullptr);  // closes the mixer while SDL is still up
  engine::Director::destroyInstance();
  engine::TextureCache::destroyInstance();  // its pictures hold the window's renderer
  return status;
}

}  // namespace host
