/*
 * Names the Java classes for `jni::call` and its kin, each by the slashed path that JNI's
 * `FindClass` expects. An entry with a getter leads to an instance, one without it to static
 * methods. Moving or renaming a Java class means changing its path here, and for Facebook the
 * getter's signature too.
 */
#pragma once

#include "shell/android/Jni.h"

/// The classes of the Android shell that the game calls.
namespace java {

// The getter is declared to return a plain `Object`. That suffices, because the method is then
// looked up in the object's actual class.
inline constexpr jni::Class kActivity{"com/quorvelin/valtorre/Valtorre", "getJavaActivity", "()Ljava/lang/Object;"};
inline constexpr jni::Class kFacebook{"com/quorvelin/valtorre/facebook/FacebookManager", "getInstance",
                                      "()Lcom/quorvelin/valtorre/facebook/FacebookManager;"};

// From here on there is no getter, so the methods called must be static in Java.
inline constexpr jni::Class kAppsFlyer{"com/quorvelin/valtorre/AppsFlyerUtil"};
inline constexpr jni::Class kCountly{"com/quorvelin/valtorre/CountlyUtil"};
inline constexpr jni::Class kDevice{"com/quorvelin/valtorre/DeviceUtil"};
inline constexpr jni::Class kEditText{"com/quorvelin/valtorre/EditTextManagerUtil"};
inline constexpr jni::Class kHelpShift{"com/quorvelin/valtorre/HelpShiftUtil"};
inline constexpr jni::Class kPreferences{"com/quorvelin/valtorre/storage/SharedPrefUtil"};
inline constexpr jni::Class kPublisher{"com/quorvelin/valtorre/ZKSDKManager"};
inline constexpr jni::Class kPurchase{"com/quorvelin/valtorre/PurchaseUtil"};
inline constexpr jni::Class kQuests{"com/quorvelin/valtorre/gpservice/GPQuestsManager"};
inline constexpr jni::Class kSupport{"com/quorvelin/valtorre/SupportUtil"};
inline constexpr jni::Class kTime{"com/quorvelin/valtorre/TimeUtil"};

// The engine's side of the shell
inline constexpr jni::Class kHelper{"com/quorvelin/valtorre/engine/Helper"};
inline constexpr jni::Class kRenderer{"com/quorvelin/valtorre/engine/Renderer"};

}  // namespace java
