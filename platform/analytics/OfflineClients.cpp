// The clients that ship with the game: nothing leaves the machine.

#include <fmt/ranges.h>

#include "platform/analytics/Facebook.h"
#include "platform/analytics/Firebase.h"
#include "platform/analytics/Umeng.h"
#include "platform/base/Log.h"
#include "platform/host/Host.h"

namespace tarsel {
namespace {

// Firebase and Facebook events are logged by the kind of build; Umeng has a switch of its own.
bool LogsEvents() { return Host::Current().IsDevelopmentBuild(); }

// Logging is off until SetLogEnabled turns it on, whatever the build.
class OfflineUmeng final : public Umeng {
 public:
  void Start(const std::string&, const std::string&) override {}
  void SetLogEnabled(bool enabled) override { logEnabled_ = enabled; }
  void Track(const std::string& name, const Attributes& attributes) override {
    if (logEnabled_) Log::Info("[Umeng] {} {}", name, attributes);
  }

 private:
  bool logEnabled_ = false;
};

class OfflineFirebase final : public Firebase {
 public:
  void CheckDependencies(std::function<void(const DependencyStatus&)> done) override {
    // The answer comes before CheckDependencies returns, on the caller's thread, so the caller
    // must have ready whatever `done` uses.
    done({.available = true, .name = "Available"});
  }
  void LogEvent(const std::string& name) override {
    if (LogsEvents()) Log::Info("[Firebase] {}", name);
  }
};

class OfflineFacebook final : public Facebook {
 public:
  bool IsInitialized() const override { return initialized_; }
  void Initialize(std::function<void()> onDone, std::function<void(bool)>) override {
    // The flag is set before the callback, which may itself ask IsInitialized. The second callback
    // is dropped, as no screen of the service ever covers the game here.
    initialized_ = true;
    onDone();
  }
  void ActivateApp() override {}
  void LogPurchase(float amount) override {
    if (LogsEvents()) Log::Info("[Facebook] purchase {}", amount);
  }
  // The optional value is left out of the log line; just the name and the parameters appear.
  void LogAppEvent(const std::string& name, std::optional<float>,
                   const Parameters& parameters) override {
    if (LogsEvents()) Log::Info("[Facebook] {} {}", name, parameters);
  }

 private:
  bool initialized_ = false;
};

}  // namespace

// Each call creates a new client with its flags at their defaults.
std::shared_ptr<Umeng> Umeng::MakeDefault() { return std::make_shared<OfflineUmeng>(); }
std::shared_ptr<Firebase> Firebase::MakeDefault() { return std::make_shared<OfflineFirebase>(); }
std::shared_ptr<Facebook> Facebook::MakeDefault() { return std::make_shared<OfflineFacebook>(); }

}  // namespace tarsel
