/*
 * Checks the bridge between C++ and Java by running real Java classes through it. Apart from the
 * first test, which needs the Java side to be absent, each test keeps a StandInPhone alive for its
 * whole body. Values go out as call arguments and come back converted to the type asked for, and a
 * failure on either side arrives as a JavaException whose text the tests inspect. Proxies go the
 * other way and let Java call C++ functions.
 */
#include <gmock/gmock.h>
#include <thread>

#include "ads_analytics/mediation/android/MediationSdkUtilsAndroid.h"
#include "platform/java/JavaProxy.h"
#include "support/StandInPhone.h"

namespace tarsel {
namespace {

auto FailsWith(const char* text) {
  return testing::ThrowsMessage<JavaException>(testing::HasSubstr(text));
}

TEST(JavaBridgeTest, CallsNeedAJavaSide) {
  EXPECT_FALSE(JavaRuntime::IsAvailable());
  EXPECT_THAT([] { JavaClass("java.lang.Math"); }, FailsWith("no Java side"));
}

TEST(JavaBridgeTest, ValuesCrossUnchangedAndChooseTheOverload) {
  const StandInPhone phone;
  // Eight bytes of UTF-8 become five Java chars: one for the letter, one for the zero, one for the
  // accented letter and a surrogate pair for the emoji.
  const std::string text("a\0é😀", 8);
  const JavaObject builder = JavaClass("java.lang.StringBuilder").New(text);
  EXPECT_EQ(builder.Call<int>("length"), 5);
  // The C++ type picks the overload, so a bool is appended as "true" and not as 1.
  builder.Call("append", true).Call("append", 7).Call("append", 0.5).Call("append", 0.25f);
  EXPECT_EQ(builder.Call<std::string>("toString"), text + "true70.50.25");
  EXPECT_EQ(JavaClass("java.lang.Long").GetStatic<std::int64_t>("MAX_VALUE"), INT64_MAX);
  // INT64_MIN would not do here, since its absolute value does not fit in a long.
  EXPECT_EQ(JavaClass("java.lang.Math").CallStatic<std::int64_t>("abs", -INT64_MAX), INT64_MAX);

  const JavaObject map = MediationSdkUtilsAndroid::ConvertHashMap({{"key", "value"}});
  EXPECT_TRUE(map.Call("get", nullptr).IsNull());
  // Both of these objects are of classes that the Java library hides.
  EXPECT_EQ(map.Call("values").Call("iterator").Call<std::string>("next"), "value");
}

TEST(JavaBridgeTest, FailuresNameTheirCause) {
  const StandInPhone phone;
  const JavaClass integer("java.lang.Integer");
  EXPECT_THAT([] { JavaClass("no.Such"); }, FailsWith("ClassNotFoundException: no.Such"));
  // The argument types are part of the message, because the method name exists and only its
  // overload is missing.
  EXPECT_THAT([&] { integer.CallStatic("parseInt", true); },
              FailsWith("NoSuchMethodException: java.lang.Integer.parseInt(Boolean)"));
  EXPECT_THAT([&] { integer.GetStatic("NOTHING"); }, FailsWith("NoSuchFieldException: NOTHING"));
  EXPECT_THAT([&] { integer.CallStatic("parseInt", "x"); }, FailsWith("NumberFormatException"));
  // The call itself succeeds; it is the Integer it returns that cannot be read as a bool.
  EXPECT_THAT([&] { integer.CallStatic<bool>("parseInt", "1"); }, FailsWith("ClassCastException"));
  EXPECT_THAT([] { JavaObject().Call("run"); }, FailsWith("run was called on null"));

  // The exception makes a round trip: thrown in C++, it passes through Java as a RuntimeException
  // and returns with its text intact.
  const JavaObject proxy = MakeJavaProxy(
      "java.lang.Runnable", {{"run", [](const auto&) { throw std::runtime_error("oh 😀"); }}});
  EXPECT_THAT([&] { proxy.Call("run"); }, FailsWith("RuntimeException: oh 😀"));
}

TEST(JavaBridgeTest, ProxiesWorkAcrossThreadsAndAreFreedWithTheirObject) {
  const StandInPhone phone;
  // Shared so that its use count shows whether the proxy's function still exists: the function
  // holds one reference and the test the other.
  const auto calledOn = std::make_shared<std::thread::id>();
  JavaObject proxy;
  // The proxy is made on a thread that is gone before the first call, so it must not depend on its
  // maker.
  std::thread([&] {
    proxy = MakeJavaProxy(
        "java.lang.Runnable",
        {{"run", [calledOn](const auto&) { *calledOn = std::this_thread::get_id(); }}});
  }).join();
  const JavaClass system("java.lang.System");
  const auto collect = [&] {
    system.CallStatic("gc");
    MakeJavaProxy("java.lang.Runnable", {});
  };

  // A collection while the proxy is still referenced must leave it callable.
  collect();
  JavaClass("standin.Phone").CallStatic("answer", proxy);
  // A default id means that the function was never called, so both that and this thread are ruled
  // out.
  EXPECT_THAT(*calledOn,
              testing::Not(testing::AnyOf(std::thread::id(), std::this_thread::get_id())));

  proxy = nullptr;
  // A gc call is only a request, so the test repeats it up to 200 times until the function has
  // been released.
  for (int i = 0; i < 200 && calledOn.use_count() > 1; ++i) collect();
  EXPECT_EQ(calledOn.use_count(), 1);
}

}  // namespace
}  // namespace tarsel
