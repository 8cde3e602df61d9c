#pragma once

// The application object: sets up the screen and the asset search paths, then runs the title.
// Created once by the native entry and kept for the whole process.
class AppDelegate {
 public:
  // Bits of the drawing surface, handed to the platform before the view is made.
  struct SurfaceAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
  };

  AppDelegate();
  virtual ~AppDelegate();

  static AppDelegate* getInstance();

  virtual bool applicationDidFinishLaunching();
  virtual void applicationDidEnterBackground();
  virtual void applicationWillEnterForeground();
  virtual void initGLContextAttrs();

  static const SurfaceAttributes& surfaceAttributes();
};

// The native initialisation entry the platform calls before launch (its arguments are unused).
void nativeInit(void* environment, void* activity);
