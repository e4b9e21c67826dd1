package com.zeffo.mediation.external.interstitial;

import standin.AdHelper;

public final class MediationInterstitialAdHelper extends AdHelper {
  private static final MediationInterstitialAdHelper instance = new MediationInterstitialAdHelper();

  private MediationInterstitialAdHelper() {
    super("interstitial");
  }

  public static MediationInterstitialAdHelper getInstance() {
    return instance;
  }
}
