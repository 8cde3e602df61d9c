#pragma once

// The title's pictures, in the order they are added.
enum class StartAnimation { None, Splash, Door, Torch, UpperShade, LowerShade, Figure, StartHint };

struct StartPicture {
  const char* picture;
  float x, y;
  int z;
  const char* name;
  float scaleX, scaleY;
  int opacity;
  bool bottomLeft;
  StartAnimation animation;
};

// The figure stands on the bottom edge: its y is replaced by half its height.
inline constexpr float kStandOnGround = -1;

inline constexpr StartPicture kStartPictures[] = {
    {"du_img/bplogo.jpg", 360, 640, 99999, "", 1, 1, 255, false, StartAnimation::Splash},
    {"du_img/men.png", 360, 640, 11, "men", 1, 1, 255, false, StartAnimation::Door},
    {"qzr_donghua/new_combat/huoba3.png", 360, 700, 50, "", 2, 2, 100, false, StartAnimation::Torch},
    {"du_img/zi.png", 360, 1000, 110, "zi", 1, 1, 255, false, StartAnimation::None},
    {"qzr_donghua/new_combat/black_bg.png", 320, 840, 99, "", 0.3f, 0.3f, 0, false, StartAnimation::UpperShade},
    {"qzr_donghua/new_combat/black_bg.png", 480, 400, 1, "black_bg", 0.4f, 0.4f, 0, false, StartAnimation::LowerShade},
    {"du_img/ren.png", 175, kStandOnGround, 12, "ren", 1, 1, 255, false, StartAnimation::Figure},
};

// Added after the particles.
inline constexpr StartPicture kStartLowerPictures[] = {
    {"du_img/start_an.png", 360, 225, 3, "", 1, 1, 255, false, StartAnimation::StartHint},
    {"du_img/di_tiao.jpg", 0, 0, 88, "", 1, 1, 255, true, StartAnimation::None},
};

inline constexpr StartPicture kStartHealthNotice = {"du_img/jkgonggao.png", 360, 83, 99, "", 1, 1, 255, false,
                                                    StartAnimation::None};
inline constexpr StartPicture kStartBackdrop = {"du_img/keng1.png",  360, 640, -1, "", 50, 50, 255, false,
                                                StartAnimation::None};

struct StartParticle {
  const char* file;
  float x, y;
  int z;
  float scaleX, scaleY;
};

inline constexpr StartParticle kStartParticles[] = {
    {"qzr_donghua/startgame/Incident33_87.plist", 300, 800, 20, 0.65f, 0.65f},
    {"qzr_donghua/startgame/Incident33_93.plist", 300, 800, 20, 1, 0.85f},
    {"qzr_donghua/startgame/Incident33_88.plist", 300, 795, 30, 0.65f, 0.65f},
    {"qzr_donghua/startgame/Incident33_91.plist", 360, 720, 15, 0.65f, 0.65f},
    {"qzr_donghua/startgame/Incident33_90.plist", 300, 830, 10, 0.65f, 0.75f},
};
// The eyes start right after this particle effect.
inline constexpr int kEyesAfterParticle = 3;

// One step of the eye spawner: offset ranges and the scale and base position of each eye.
struct StartEye {
  float baseX, baseY;
  unsigned xLow, xHigh, yLow, yHigh;
  float scale;
};

inline constexpr StartEye kStartEyes[] = {
    {400, 600, static_cast<unsigned>(-50), 150, static_cast<unsigned>(-50), 50, 0.35f},
    {450, 450, static_cast<unsigned>(-100), 150, static_cast<unsigned>(-50), 50, 0.55f},
    {500, 300, static_cast<unsigned>(-100), 100, static_cast<unsigned>(-50), 50, 0.75f},
};
