package com.google.android.gms.ads.identifier;

import android.app.Activity;

public final class AdvertisingIdClient {
  public record Info(String getId, boolean isLimitAdTrackingEnabled) {}

  public static Info getAdvertisingIdInfo(Activity context) {
    return new Info("ad-id", true);
  }
}
