// The native methods of the app's main activity (org.gravelight.game.AppActivity) and the
// library's load hook. They only hand over to the app; docs/android.md lists what the Java side
// declares.
#include <jni.h>

#include <memory>
#include <mutex>

#include "app/AppDelegate.h"
#include "app/StartScene.h"
#include "common/JavaWrappers.h"
#include "engine/java/jni/JniCalls.h"
#include "screens/RMBShop.h"
#include "screens/hrd.h"

namespace {

// Owned by JavaCalls once installed; kept here to fetch the class loader late when need be.
engine::JniCalls* bridge = nullptr;
bool classLoaderFound = false;

}  // namespace

// Runs on the thread that loads the library, before any game code: the bridge is installed
// before the main thread first calls through it.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
  auto calls = std::make_unique<engine::JniCalls>(vm);
  // Threads attached from native code see only the system classes; the activity's loader sees ours.
  classLoaderFound = calls->useClassLoaderOf(kActivityClass);
  bridge = calls.get();
  engine::JavaCalls::install(std::move(calls));
  return JNI_VERSION_1_6;
}

// The activity asks for the drawing surface's bits when it starts. The first time, the game is
// initialised; a recreated activity gets the same bits from the application object that exists.
extern "C" JNIEXPORT jintArray JNICALL Java_org_gravelight_game_AppActivity_nativeInit(JNIEnv* env, jobject activity) {
  static std::once_flag once;
  std::call_once(once, [&] {
    // Called from the activity, whose classes this thread sees even when the load hook did not.
    if (!classLoaderFound && bridge) classLoaderFound = bridge->useClassLoaderOf(kActivityClass);
    nativeInit(env, activity);
  });
  const AppDelegate::SurfaceAttributes& bits = AppDelegate::surfaceAttributes();
  const jint values[] = {bits.red, bits.green, bits.blue, bits.alpha, bits.depth, bits.stencil};
  jintArray array = env->NewIntArray(std::size(values));
  // A null array leaves the VM's OutOfMemoryError pending for the activity to see.
  if (array) env->SetIntArrayRegion(array, 0, std::size(values), values);
  return array;
}

// Both results may come on any Java thread; the app hands their work to the main thread.
extern "C" JNIEXPORT void JNICALL Java_org_gravelight_game_AppActivity_onLoginCallback(JNIEnv*, jclass, jint code) {
  onLoginCallback(code);
}

extern "C" JNIEXPORT void JNICALL Java_org_gravelight_game_AppActivity_onXieYiAgreeCallback(JNIEnv*, jclass,
                                                                                            jint value) {
  onXieYiAgreeCallback(value);
}

// The puzzle advert's outcome; the puzzle takes it over on the main thread.
extern "C" JNIEXPORT void JNICALL Java_org_gravelight_game_AppActivity_onPuzzleAdCallback(JNIEnv*, jclass, jint code) {
  hrd::onPuzzleAdCallback(code);
}

// The shop advert's outcome; the shop takes it over on the main thread.
extern "C" JNIEXPORT void JNICALL Java_org_gravelight_game_AppActivity_onShopAdCallback(JNIEnv*, jclass, jint code) {
  RMBShop::onShopAdCallback(code);
}
