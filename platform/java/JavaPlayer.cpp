#include "platform/java/JavaPlayer.h"

#include <future>
#include <list>
#include <optional>
#include <thread>

#include "platform/base/Log.h"
#include "platform/scene/Runtime.h"

namespace tarsel {
namespace {

struct AdvertisingId {
  std::string identifier;
  bool trackingEnabled = false;
  std::string error;
};

struct PendingRequest {
  std::future<AdvertisingId> answer;
  JavaPlayer::AdvertisingIdCallback callback;
};

std::optional<JavaClass> FindAdvertisingClient() {
  try {
    return JavaClass("com.google.android.gms.ads.identifier.AdvertisingIdClient");
  } catch (const JavaException&) {
    return std::nullopt;
  }
}

// Blocks, and Android forbids it on the main thread.
AdvertisingId AskClient(const JavaClass& client) {
  try {
    const JavaObject info =
        client.CallStatic("getAdvertisingIdInfo", JavaPlayer::CurrentActivity());
    return {info.Call<std::string>("getId"), !info.Call<bool>("isLimitAdTrackingEnabled")};
  } catch (const JavaException& error) {
    return {.error = error.what()};
  }
}

void DeliverAnswers(std::list<PendingRequest>& pending) {
  while (!pending.empty() &&
         pending.front().answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    PendingRequest request = std::move(pending.front());
    pending.pop_front();
    const AdvertisingId id = request.answer.get();
    Guarded([&] { request.callback(id.identifier, id.trackingEnabled, id.error); });
  }
}

std::list<PendingRequest>& Pending() {
  static const auto pending = [] {
    const auto list = std::make_shared<std::list<PendingRequest>>();
    Runtime::AddFrameService([list] { DeliverAnswers(*list); });
    return list;
  }();
  return *pending;
}

}  // namespace

JavaObject JavaPlayer::CurrentActivity() {
  return JavaClass("com.tarsel.player.TarselPlayer").GetStatic("currentActivity");
}

bool JavaPlayer::RequestAdvertisingIdentifier(AdvertisingIdCallback callback) {
  const std::optional<JavaClass> client = FindAdvertisingClient();
  if (!client) return false;
  std::packaged_task<AdvertisingId()> task([client] { return AskClient(*client); });
  Pending().push_back({task.get_future(), std::move(callback)});
  // Detached, so that quitting does not wait for the answer.
  std::thread(std::move(task)).detach();
  return true;
}

}  // namespace tarsel
