#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <jni.h>

/// Calling Java by name, with each method's signature derived from the C++ types of the call. No call leaves a local
/// reference or a pending exception behind.
namespace jni {

void setJavaVm(JavaVM* vm);

/// A Java class whose methods are static, or else belong to the one object that a static getter gives.
struct Class {
    const char* path;
    const char* instanceGetter = nullptr;
    const char* instanceGetterSignature = nullptr;
};

// Texts cross as UTF-16: JNI's own "UTF" functions speak a dialect that garbles emoji and aborts on bad bytes.
jstring toJava(JNIEnv& env, std::string_view text);
/// Null gives an empty text or list.
std::string fromJava(JNIEnv& env, jstring text);
std::vector<std::string> fromJava(JNIEnv& env, jobjectArray texts);
inline int fromJava(JNIEnv&, jint number) {
    return number;
}

namespace detail {

template <class T>
struct Type;

template <class Raw, char Code, Raw jvalue::*Slot, auto CallStatic, auto CallInstance>
struct Primitive {
    static constexpr char kSignature[] = {Code, 0};
    static constexpr auto kCallStatic = CallStatic;
    static constexpr auto kCallInstance = CallInstance;

    static jvalue pack(JNIEnv&, Raw raw) {
        jvalue value{};
        value.*Slot = raw;
        return value;
    }
    static Raw unpack(JNIEnv&, Raw raw) { return raw; }
};

// clang-format off
template <> struct Type<bool> : Primitive<jboolean, 'Z', &jvalue::z, &JNIEnv::CallStaticBooleanMethodA, &JNIEnv::CallBooleanMethodA> {};
template <> struct Type<int> : Primitive<jint, 'I', &jvalue::i, &JNIEnv::CallStaticIntMethodA, &JNIEnv::CallIntMethodA> {};
template <> struct Type<std::int64_t> : Primitive<jlong, 'J', &jvalue::j, &JNIEnv::CallStaticLongMethodA, &JNIEnv::CallLongMethodA> {};
template <> struct Type<float> : Primitive<jfloat, 'F', &jvalue::f, &JNIEnv::CallStaticFloatMethodA, &JNIEnv::CallFloatMethodA> {};
template <> struct Type<double> : Primitive<jdouble, 'D', &jvalue::d, &JNIEnv::CallStaticDoubleMethodA, &JNIEnv::CallDoubleMethodA> {};
// clang-format on

template <>
struct Type<void> {
    static constexpr char kSignature[] = "V";
    static constexpr auto kCallStatic = &JNIEnv::CallStaticVoidMethodA;
    static constexpr auto kCallInstance = &JNIEnv::CallVoidMethodA;
};

template <>
struct Type<std::string> {
    static constexpr char kSignature[] = "Ljava/lang/String;";
    static constexpr auto kCallStatic = &JNIEnv::CallStaticObjectMethodA;
    static constexpr auto kCallInstance = &JNIEnv::CallObjectMethodA;

    static jvalue pack(JNIEnv& env, const std::string& text) { return {.l = toJava(env, text)}; }
    static std::optional<std::string> unpack(JNIEnv& env, jobject text) {
        return text ? std::optional(fromJava(env, static_cast<jstring>(text))) : std::nullopt;
    }
};

template <class Result, class... Args>
std::string signatureOf() {
    return (std::string("(") + ... + Type<Args>::kSignature) + ")" + Type<Result>::kSignature;
}

/// A method that has been looked up, and the frame that holds the local references of one call to it.
class Invocation {
public:
    Invocation(const Class& target, const char* name, const std::string& signature);
    ~Invocation();
    Invocation(const Invocation&) = delete;
    Invocation& operator=(const Invocation&) = delete;

    bool found() const { return method_ != nullptr; }
    JNIEnv& env() const { return *env_; }
    /// Clears an exception that is pending.
    bool threw();

    template <class Result>
    auto run(const jvalue* arguments) {
        return object_ ? (env_->*Type<Result>::kCallInstance)(object_, method_, arguments)
                       : (env_->*Type<Result>::kCallStatic)(class_, method_, arguments);
    }

private:
    jmethodID lookUp(const Class& target, const std::string& signature);

    const char* name_;
    JNIEnv* env_ = nullptr;
    jclass class_ = nullptr;
    jobject object_ = nullptr;
    jmethodID method_ = nullptr;
};

}  // namespace detail

/// Calls a method for its result. Nothing when the class or the method is missing, or it throws or answers null.
template <class Result, class... Args>
std::optional<Result> ask(const Class& target, const char* method, const Args&... arguments) {
    detail::Invocation invocation(target, method, detail::signatureOf<Result, Args...>());
    if (!invocation.found()) return std::nullopt;
    const jvalue values[] = {detail::Type<Args>::pack(invocation.env(), arguments)..., jvalue{}};
    if (invocation.threw()) return std::nullopt;
    const auto raw = invocation.run<Result>(values);
    if (invocation.threw()) return std::nullopt;
    return detail::Type<Result>::unpack(invocation.env(), raw);
}

/// As `ask`, with 0, false or an empty text for no answer.
template <class Result, class... Args>
Result get(const Class& target, const char* method, const Args&... arguments) {
    return ask<Result>(target, method, arguments...).value_or(Result{});
}

/// Calls a method without a result, if there is one.
template <class... Args>
void call(const Class& target, const char* method, const Args&... arguments) {
    detail::Invocation invocation(target, method, detail::signatureOf<void, Args...>());
    if (!invocation.found()) return;
    const jvalue values[] = {detail::Type<Args>::pack(invocation.env(), arguments)..., jvalue{}};
    if (!invocation.threw()) invocation.run<void>(values);
}

}  // namespace jni
