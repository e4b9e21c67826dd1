package com.zeffo.mediation.external.rewarded;

import standin.AdHelper;

public final class MediationVideoAdHelper extends AdHelper {
  private static final MediationVideoAdHelper instance = new MediationVideoAdHelper();

  private MediationVideoAdHelper() {
    super("video");
  }

  public static MediationVideoAdHelper getInstance() {
    return instance;
  }

  public boolean isExtremeReady(String adUnitId) {
    return false;
  }
}
