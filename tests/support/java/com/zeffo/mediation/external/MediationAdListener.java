package com.zeffo.mediation.external;

public interface MediationAdListener {
  void onAdDisplayed(Object ad);

  void onAdHidden(Object ad, boolean hasReward);

  void onAdClicked(Object ad);

  void onAdDisplayFailed(Object ad, int errorCode);
}
