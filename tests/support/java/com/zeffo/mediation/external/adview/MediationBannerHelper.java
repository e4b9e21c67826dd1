package com.zeffo.mediation.external.adview;

import standin.AdHelper;
import standin.Phone;

public final class MediationBannerHelper extends AdHelper {
  private static final MediationBannerHelper instance = new MediationBannerHelper();

  private MediationBannerHelper() {
    super("banner");
  }

  public static MediationBannerHelper getInstance() {
    return instance;
  }

  public void hide(String placement) {
    Phone.record("banner.hide", placement);
  }

  public void destroy(String placement) {
    Phone.record("banner.destroy", placement);
  }
}
