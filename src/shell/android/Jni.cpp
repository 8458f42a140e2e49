/*
 * Makes calls into Java through JNI and converts text between the game's UTF-8 and Java's UTF-16.
 * `setJavaVm` must come first, as without it no thread finds an environment and an invocation
 * stays empty. Each `Invocation` looks up its method when made, and on its end clears a pending
 * exception and releases the local references of the call.
 */
#include "shell/android/Jni.h"

#include <atomic>

#include <spdlog/spdlog.h>

#include "engine/text/Utf8.h"

namespace jni {
namespace {

// Room for the class, the object, the string arguments and the result of one call.
constexpr jint kLocalReferencesPerCall = 16;

constexpr char32_t kFirstPairedCharacter = 0x10000;
constexpr jchar kHighSurrogate = 0xD800;
constexpr jchar kLowSurrogate = 0xDC00;
constexpr jchar kSurrogatePayload = 0x3FF;
constexpr int kSurrogateBits = 10;

// Atomic because one thread sets it while others may read it.
std::atomic<JavaVM*> javaVm = nullptr;

/// Null on a thread that Java does not know.
JNIEnv* currentEnv() {
    void* env = nullptr;
    JavaVM* vm = javaVm;
    return vm && vm->GetEnv(&env, JNI_VERSION_1_4) == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

// Clears the ten payload bits and compares the rest: 0xD83D becomes 0xD800 and so is a high half.
bool isSurrogate(jchar unit, jchar half) {
    return (unit & ~kSurrogatePayload) == half;
}

}  // namespace

void setJavaVm(JavaVM* vm) {
    javaVm = vm;
}

// Goes through UTF-16 because JNI's `NewStringUTF` expects a modified UTF-8, which writes
// characters beyond U+FFFF differently.
jstring toJava(JNIEnv& env, std::string_view text) {
    // JNI forbids making a string while an exception is pending.
    if (env.ExceptionCheck()) return nullptr;
    std::vector<jchar> units;
    // UTF-16 needs no more units than UTF-8 has bytes. The extra one gives an empty text a buffer
    // too, so that `NewString` gets no null pointer.
    units.reserve(text.size() + 1);
    for (size_t offset = 0; offset < text.size();) {
        const char32_t character = engine::utf8::next(text, offset);
        if (character < kFirstPairedCharacter) {
            units.push_back(character);
        } else {
            // U+1F600 less 0x10000 is 0xF600; its upper bits, 0x3D, give 0xD83D, and its lower
            // ten, 0x200, give 0xDE00.
            units.push_back(kHighSurrogate | (character - kFirstPairedCharacter) >> kSurrogateBits);
            units.push_back(kLowSurrogate | (character & kSurrogatePayload));
        }
    }
    return env.NewString(units.data(), static_cast<jsize>(units.size()));
}

// A null string gives an empty one.
std::string fromJava(JNIEnv& env, jstring text) {
    std::vector<jchar> units(text ? env.GetStringLength(text) : 0);
    if (!units.empty()) env.GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());

    std::string result;
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t character = units[i];
        // A half without its partner falls through and is appended as a character by itself.
        if (isSurrogate(units[i], kHighSurrogate) && i + 1 < units.size() && isSurrogate(units[i + 1], kLowSurrogate)) {
            const char32_t high = character & kSurrogatePayload;
            // 0xD83D and 0xDE00 give 0x3D and 0x200, together 0xF600, and with 0x10000 added
            // U+1F600. The increment skips the second half.
            character = kFirstPairedCharacter + (high << kSurrogateBits | (units[++i] & kSurrogatePayload));
        }
        engine::utf8::append(result, character);
    }
    return result;
}

std::vector<std::string> fromJava(JNIEnv& env, jobjectArray texts) {
    std::vector<std::string> result;
    const jsize count = texts ? env.GetArrayLength(texts) : 0;
    for (jsize i = 0; i < count; ++i) {
        jobject text = env.GetObjectArrayElement(texts, i);
        result.push_back(fromJava(env, static_cast<jstring>(text)));
        // Released at once, so that a long array does not fill the table of local references.
        env.DeleteLocalRef(text);
    }
    return result;
}

namespace detail {

Invocation::Invocation(const Class& target, const char* name, const std::string& signature) : name_(name) {
    JNIEnv* env = currentEnv();
    if (!env) return;
    if (env->PushLocalFrame(kLocalReferencesPerCall) != JNI_OK) {
        env->ExceptionClear();
        return;
    }
    // Set only once the frame is pushed, since the destructor pops a frame whenever `env_` is
    // there.
    env_ = env;
    method_ = lookUp(target, signature);
    if (method_) return;
    // A failed lookup leaves a Java exception pending, which would upset the next JNI call.
    env_->ExceptionClear();
    // Some static methods, such as those of the preferences, are asked for on every frame.
    spdlog::log(target.instanceGetter ? spdlog::level::warn : spdlog::level::debug, "jni:{} 函数不存在", name);
}

Invocation::~Invocation() {
    if (!env_) return;
    // The exception is cleared first, so that it does not surface in later Java code.
    threw();
    env_->PopLocalFrame(nullptr);
}

// Leaves `object_` unset for a static method. A null result may come with a pending exception,
// which the constructor clears.
jmethodID Invocation::lookUp(const Class& target, const std::string& signature) {
    class_ = env_->FindClass(target.path);
    if (!class_) return nullptr;
    if (!target.instanceGetter) return env_->GetStaticMethodID(class_, name_, signature.c_str());

    jmethodID getter = env_->GetStaticMethodID(class_, target.instanceGetter, target.instanceGetterSignature);
    if (!getter) return nullptr;
    object_ = env_->CallStaticObjectMethod(class_, getter);
    if (env_->ExceptionCheck() || !object_) return nullptr;
    return env_->GetMethodID(env_->GetObjectClass(object_), name_, signature.c_str());
}

// Tells whether the call failed, and clears the exception so that JNI can be used again.
bool Invocation::threw() {
    if (!env_->ExceptionCheck()) return false;
    // Its message is not logged, because it may quote the arguments.
    env_->ExceptionClear();
    spdlog::warn("jni:{} threw an exception", name_);
    return true;
}

}  // namespace detail
}  // namespace jni
