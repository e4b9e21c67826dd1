/*
 * Records what the game sends to its mediation, analytics and attribution services, and plays back
 * the answers a test has set. One Recorder is installed as all four platforms, hands itself out as
 * the SDK and the event services, and lends the test's ScriptedAd objects as ad helpers. It writes
 * through a reference into the ScriptedServices that made it, so that object has to outlive the
 * game's use of the services. Ad outcomes are queued on the main-thread dispatcher, while SDK
 * start-up, the dependency check and attribution changes call back on a separate thread that is
 * joined before the call returns.
 */
#include "support/ScriptedServices.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "ads_analytics/mediation/MediationMainThreadDispatcher.h"
#include "ads_analytics/mediation/MediationPlatform.h"
#include "platform/analytics/Facebook.h"
#include "platform/analytics/Firebase.h"
#include "platform/analytics/Umeng.h"

namespace tarsel {
namespace {

// Own() skips this many leading parameters, so it relies on every behaviour event carrying exactly
// that many common ones, and carrying them first. If their number changes, this has to change with
// it.
constexpr size_t kCommonParameters = 19;

SentEvent FromJson(const std::string& name, const std::string& json) {
  SentEvent event{.name = name, .json = json};
  // ordered_json keeps the keys in the order sent, which Own() counts on; the plain json type
  // would sort them. Text that is not valid JSON throws here, out of the game's own tracking call.
  const auto object = nlohmann::ordered_json::parse(json);
  for (auto entry = object.begin(); entry != object.end(); ++entry) {
    event.parameters.emplace_back(entry.key(),
                                  entry->is_string() ? entry->get<std::string>() : entry->dump());
  }
  return event;
}

// The map has already sorted its keys, so these parameters come in key order rather than in the
// order the game added them, and json stays empty.
SentEvent FromMap(const std::string& name, const std::map<std::string, std::string>& map) {
  return {.name = name, .parameters = {map.begin(), map.end()}};
}

// The closure copies the listener and the arguments, so changing an ad's info or replacing its
// listener afterwards does not alter an outcome already queued. An unset listener queues nothing.
template <class Listener, class... Args>
void CallNextFrame(const Listener& listener, Args... args) {
  if (listener) MediationMainThreadDispatcher::Enqueue([=] { listener(args...); });
}

// Every service but the ads, writing into the test's records.
class Recorder final : public MediationPlatform,
                       public IMediationSdk,
                       public IMediationEventService,
                       public IMediationAppsflyerService,
                       public IMediationFacebookSdkService,
                       public Umeng,
                       public Facebook,
                       public Firebase,
                       public std::enable_shared_from_this<Recorder> {
 public:
  explicit Recorder(ScriptedServices& test) : test_(test) {}

  std::shared_ptr<IMediationSdk> MakeSdk() override { return shared_from_this(); }
  std::shared_ptr<IMediationAdViewHelper> MakeBannerHelper() override { return Lend(test_.banner); }
  std::shared_ptr<IMediationFullScreenAdHelper> MakeInterstitialHelper() override {
    return Lend(test_.interstitial);
  }
  std::shared_ptr<IMediationRewardedAdHelper> MakeRewardedHelper() override {
    return Lend(test_.video);
  }
  std::shared_ptr<IMediationEventService> MakeEventService() override { return shared_from_this(); }
  std::shared_ptr<IMediationAppsflyerService> MakeAppsflyerService() override {
    return shared_from_this();
  }
  std::shared_ptr<IMediationFacebookSdkService> MakeFacebookSdkService() override {
    return shared_from_this();
  }

  void InitializeSdk(const std::vector<std::string>& adUnitIds) override {
    Note("InitializeSdk {}", fmt::join(adUnitIds, ","));
  }
  void InitializeSdk(const std::vector<std::string>& adUnitIds,
                     MediationSdkBase::SdkInitializedListener listener) override {
    InitializeSdk(adUnitIds);
    // The listener runs on a thread other than the caller's, and the join lets it finish before
    // this returns. A listener that waits for the calling thread would therefore hang here.
    if (listener) std::thread(listener, MediationSdkBase::SdkConfiguration{}).join();
  }
  void SetUserId(const std::string& id) override { Note("SetUserId {}", id); }
  void SetUserGroup(const std::string& group) override { Note("SetUserGroup {}", group); }
  void SetTestMode(bool on) override { Note("SetTestMode {}", on); }
  void SetVerboseLogging(bool on) override { Note("SetVerboseLogging {}", on); }
  void ShowMediationDebugger() override { Note("ShowMediationDebugger"); }
  std::string GetCustomUserId() override { return {}; }

  void TrackBehaviourEvent(const std::string& name, const std::string& parameters) override {
    test_.events.all.push_back(FromJson(name, parameters));
  }
  void Flush() override {
    // An empty text stands for an upload made before any behaviour event.
    test_.flushedAfter.push_back(test_.events.all.empty() ? "" : test_.events.all.back().name);
  }

  void SetAppsflyerKey(const std::string& key, const std::string& appId) override {
    Note("SetAppsflyerKey {} {}", key, appId);
  }
  void AddUserCategoryChangedListener(ChangeListener listener) override {
    Note("AddUserCategoryChangedListener");
    // Both kinds of attribution listener share this list, so ReportAttributionChange() calls them
    // all alike.
    test_.attributionListeners.push_back(std::move(listener));
  }
  void AddAppsflyerConversationDataChangedListener(ChangeListener listener) override {
    Note("AddAppsflyerConversationDataChangedListener");
    test_.attributionListeners.push_back(std::move(listener));
  }
  void TrackEvent(const std::string& name, const std::string& parameters) override {
    test_.appsflyer.all.push_back(FromJson(name, parameters));
  }
  // A key the test has not set is added by operator[] with an empty text, and that becomes the
  // answer. The other getters below that read the map do the same.
  Answer GetConversationData() override { return test_.attribution["conversion"]; }
  EventValue GetData(const std::string&, const EventValue& defValue) override { return defValue; }
  Answer GetUserCategory() override { return test_.attribution["category"]; }
  Answer GetAfChannel() override { return test_.attribution["channel"]; }
  Answer GetCampaignID() override { return test_.attribution["campaign"]; }
  Answer GetMediaSource() override { return test_.attribution["source"]; }
  bool IsFirstLaunch() override { return false; }

  void SetFacebookId(const std::string& id) override { Note("SetFacebookId {}", id); }
  // The number passed along with the event is dropped, so a test can check just the name and the
  // parameters.
  void TrackFbEvent(const std::string& name, double, const std::string& parameters) override {
    test_.facebook.all.push_back(FromJson(name, parameters));
  }

  void Start(const std::string& key, const std::string& channel) override {
    Note("Umeng.Start {} {}", key, channel);
  }
  void SetLogEnabled(bool on) override { Note("Umeng.SetLogEnabled {}", on); }
  void Track(const std::string& name, const Attributes& attributes) override {
    test_.umeng.all.push_back(FromMap(name, attributes));
  }

  bool IsInitialized() const override { return facebookInitialized_; }
  void Initialize(std::function<void()> onDone, std::function<void(bool)> onGameShown) override {
    // Set before onDone, which runs at once and whether or not the start succeeded; code inside it
    // can tell the two cases apart through IsInitialized().
    facebookInitialized_ = test_.facebookInitializes;
    test_.onFacebookScreen = std::move(onGameShown);
    onDone();
  }
  void ActivateApp() override { Note("Facebook.ActivateApp"); }
  void LogPurchase(float amount) override {
    // fmt writes the shortest text that reads back as the same float, so 4.99f is recorded as
    // "4.99".
    test_.facebook.all.push_back(FromMap("purchase", {{"amount", fmt::to_string(amount)}}));
  }
  void LogAppEvent(const std::string& name, std::optional<float>,
                   const Parameters& parameters) override {
    test_.facebook.all.push_back(FromMap(name, parameters));
  }

  void CheckDependencies(std::function<void(const DependencyStatus&)> done) override {
    const bool available = test_.firebaseAvailable;
    // Joined as in InitializeSdk, so the answer has been delivered on another thread by the time
    // the call returns.
    std::thread(done, DependencyStatus{available, available ? "Available" : "Unavailable"}).join();
  }
  void LogEvent(const std::string& name) override { test_.firebase.all.push_back({.name = name}); }

 private:
  // The returned pointer shares ownership of the Recorder but points at an ad that is a member of
  // ScriptedServices. Dropping the last helper therefore does not delete the ad, and holding one
  // does not keep the ad alive.
  std::shared_ptr<ScriptedAd> Lend(ScriptedAd& ad) { return {shared_from_this(), &ad}; }

  template <class... Args>
  void Note(fmt::format_string<Args...> format, Args&&... args) {
    test_.calls.push_back(fmt::format(format, std::forward<Args>(args)...));
  }

  ScriptedServices& test_;
  bool facebookInitialized_ = false;
};

}  // namespace

std::string SentEvent::operator[](const std::string& key) const {
  for (const auto& [candidate, value] : parameters) {
    if (candidate == key) return value;
  }
  return "(absent)";
}

std::string SentEvent::Own() const {
  std::vector<std::string> own;
  // With 21 parameters this joins the last two, as in "a=1 b=2"; with 19 or fewer the result is
  // empty.
  for (size_t i = kCommonParameters; i < parameters.size(); ++i) {
    own.push_back(parameters[i].first + "=" + parameters[i].second);
  }
  return fmt::to_string(fmt::join(own, " "));
}

std::vector<std::string> SentEvents::Names() const {
  std::vector<std::string> names;
  for (const SentEvent& event : all) names.push_back(event.name);
  return names;
}

int SentEvents::Count(const std::string& name) const {
  return static_cast<int>(std::ranges::count(all, name, &SentEvent::name));
}

// Searches from the newest event back. The reference points into `all`, so it is good until the
// next event is recorded or Clear() is called; copy out what has to last longer.
const SentEvent& SentEvents::Last(const std::string& name) const {
  for (auto event = all.rbegin(); event != all.rend(); ++event) {
    if (event->name == name) return *event;
  }
  throw std::runtime_error(fmt::format("no event {} among: {}", name, fmt::join(Names(), " ")));
}

// Queues the displayed callback first and the hidden one second. Neither has run when this
// returns, so frames must pass before a test looks at the effect.
void ScriptedAd::Finish(bool hasReward) {
  Display();
  Close(hasReward);
}

void ScriptedAd::Display() { CallNextFrame(OnAdDisplayed, info); }
void ScriptedAd::Close(bool hasReward) { CallNextFrame(OnAdHidden, info, hasReward); }
void ScriptedAd::Click() { CallNextFrame(OnAdClicked, info); }
void ScriptedAd::Fail() { CallNextFrame(OnAdDisplayFailed, info, -1); }

void ScriptedAd::ChangeState(AdState state) {
  // `ready` changes at once although the listeners hear of it a frame later, and every state but
  // Loading counts as ready.
  ready = state != AdState::Loading;
  for (const AdStatsListener& listener : stateListeners_) CallNextFrame(*listener, state, info);
}

void ScriptedAd::AddAdStatsChangedListener(AdStatsListener listener) {
  stateListeners_.push_back(std::move(listener));
}

void ScriptedAd::RemoveAdStatsChangedListener(AdStatsListener listener) {
  // Removes each entry equal to the given one, so a listener added twice is gone after one call.
  std::erase(stateListeners_, listener);
}

ScriptedServices::ScriptedServices() {
  // The Recorder refers back to this object, which is why the class cannot be copied. Since all
  // four platforms share it, their set-up calls land in one list in the order they were made.
  const auto recorder = std::make_shared<Recorder>(*this);
  MediationPlatform::Install(recorder);
  Umeng::Install(recorder);
  Facebook::Install(recorder);
  Firebase::Install(recorder);
}

void ScriptedServices::ReportAttributionChange(bool hasChanged) {
  // Each listener finishes before the next one starts, so they run in the order they were added. A
  // listener must not add another meanwhile, because the list could move under the loop.
  for (const auto& listener : attributionListeners) std::thread(listener, hasChanged).join();
}

}  // namespace tarsel
