#include "tests/support/StandInPhone.h"

#include <dlfcn.h>
#include <gmock/gmock.h>
#include <jni.h>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <sstream>

#include "platform/java/JavaPlayer.h"
#include "platform/resources/Resources.h"

namespace tarsel {
namespace {

bool vmStarted = false;
JavaVM* javaVm = nullptr;
std::mutex outputMutex;
std::string vmOutput;

// The VM may print from several threads, hence the lock. A message is cut to 1023 characters here,
// while the returned length is that of the full text, as vfprintf would report it.
jint CollectOutput(FILE*, const char* format, va_list args) {
  char line[1024];
  const int length = std::vsnprintf(line, sizeof line, format, args);
  std::fputs(line, stderr);
  const std::lock_guard lock(outputMutex);
  vmOutput += line;
  return length;
}

JavaVM* StartVm() {
  void* library = dlopen(TARSEL_JVM, RTLD_NOW);
  if (!library) throw std::runtime_error(dlerror());
  const auto create =
      reinterpret_cast<decltype(&JNI_CreateJavaVM)>(dlsym(library, "JNI_CreateJavaVM"));

  // "vfprintf" has to stay first, because options.front() is given the hook below. -Xcheck:jni
  // produces the warnings that the destructor looks for, and -Xrs reduces the VM's use of process
  // signals.
  std::string words[] = {
      "vfprintf",
      "-Xcheck:jni",
      "-Xrs",
      "-XX:+UseSerialGC",
      "-XX:-UsePerfData",
      "-XX:TieredStopAtLevel=1",
      "-Djava.class.path=" + (Resources::Folder().parent_path() / "java").string()};
  std::vector<JavaVMOption> options;
  // Each option points into its string, so `words` must stay alive and unchanged until the VM has
  // been created.
  for (std::string& word : words) options.push_back({word.data()});
  options.front().extraInfo = reinterpret_cast<void*>(&CollectOutput);

  JavaVMInitArgs args{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data()};
  JavaVM* vm = nullptr;
  void* env = nullptr;
  if (create(&vm, &env, &args) != JNI_OK) throw std::runtime_error("the Java VM did not start");
  return vm;
}

JavaObject AdHelper(const std::string& name) {
  return JavaClass(("com.zeffo.mediation.external." + name).c_str()).CallStatic("getInstance");
}

}  // namespace

// The VM keeps pointers where the leak checker cannot see them.
extern "C" int __lsan_is_turned_off() { return vmStarted; }

StandInPhone::StandInPhone() {
  // Set ahead of StartVm(), so that the leak check is already off if the start fails halfway.
  vmStarted = true;
  javaVm = StartVm();
  JavaRuntime::Connect(javaVm);
  JavaClass("standin.Phone").CallStatic("boot");
}

StandInPhone::~StandInPhone() {
  // Or its threads would run on while the process takes its library apart.
  javaVm->DestroyJavaVM();
  // Read after the shutdown, so that complaints printed during it count too.
  const std::lock_guard lock(outputMutex);
  EXPECT_THAT(vmOutput, testing::Not(testing::ContainsRegex("WARNING|Warning")));
}

std::vector<std::string> StandInPhone::TakeCalls() const {
  // The calls arrive as one text with a line for each; an empty text gives an empty list.
  std::istringstream text(JavaClass("standin.Phone").CallStatic<std::string>("takeCalls"));
  std::vector<std::string> calls;
  for (std::string line; std::getline(text, line);) calls.push_back(line);
  return calls;
}

JavaObject StandInPhone::Banner() const { return AdHelper("adview.MediationBannerHelper"); }

JavaObject StandInPhone::Interstitial() const {
  return AdHelper("interstitial.MediationInterstitialAdHelper");
}

JavaObject StandInPhone::Video() const { return AdHelper("rewarded.MediationVideoAdHelper"); }

void StandInPhone::Attribute(const std::string& category, const std::string& conversionData) const {
  JavaClass("com.zeffo.mediation.external.ZeffoMediationSdk")
      .CallStatic("getInstance", JavaPlayer::CurrentActivity())
      .Call("getAppsflyerService")
      .Call("attribute", category, conversionData);
}

}  // namespace tarsel
