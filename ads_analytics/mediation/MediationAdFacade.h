#pragma once

#include <memory>

#include "ads_analytics/mediation/MediationInterfaces.h"

namespace tarsel {

/// What the facades of the three kinds of ad share. First used on the main thread.
class MediationAdFacade {
 public:
  bool IsReady(const std::string& adUnitId) { return helper_->IsReady(adUnitId); }

  void AddAdStatsChangedListener(MediationAdBase::AdStatsListener listener) {
    helper_->AddAdStatsChangedListener(std::move(listener));
  }
  /// For a listener that is never removed.
  void AddAdStatsChangedListener(MediationAdBase::AdStatsCallback callback) {
    AddAdStatsChangedListener(MediationAdBase::MakeAdStatsListener(std::move(callback)));
  }
  void RemoveAdStatsChangedListener(MediationAdBase::AdStatsListener listener) {
    helper_->RemoveAdStatsChangedListener(std::move(listener));
  }

  // Each replaces the previous listener of its kind, for the ads shown from now on.
  void SetOnAdDisplayed(MediationAdBase::AdListener listener) {
    helper_->SetAdDisplayedListener(std::move(listener));
  }
  void SetOnAdHidden(MediationAdBase::AdHiddenListener listener) {
    helper_->SetAdHiddenListener(std::move(listener));
  }
  void SetOnAdClicked(MediationAdBase::AdListener listener) {
    helper_->SetAdClickListener(std::move(listener));
  }
  void SetOnAdDisplayFailed(MediationAdBase::AdFailedListener listener) {
    helper_->SetAdDisplayFailedListener(std::move(listener));
  }

 protected:
  /// Also makes sure that the dispatcher exists before any callback can need it.
  explicit MediationAdFacade(std::shared_ptr<IMediationAdHelper> helper);

 private:
  std::shared_ptr<IMediationAdHelper> helper_;
};

}  // namespace tarsel
