package com.zeffo.mediation.external.appsflyer;

import java.util.List;
import java.util.concurrent.CopyOnWriteArrayList;
import standin.Phone;

public final class AppsflyerService {
  public interface MediationAppsflyerListener {
    void onUserCategoryChanged(boolean hasChanged);

    void onAppsflyerConversationDataChanged(boolean hasChanged);
  }

  private final List<MediationAppsflyerListener> listeners = new CopyOnWriteArrayList<>();
  private volatile String category = "organic";
  private volatile String data;

  public void setAppsflyerKey(String key) { Phone.record("setAppsflyerKey", key); }
  public void addListener(MediationAppsflyerListener listener) { listeners.add(listener); }
  public void trackEvent(String name, String json) { Phone.record("trackEvent", name, json); }
  public String getConversationData() { return data; }
  public String getUserCategory() { return category; }
  public String getAfChannel() { return "channel"; }
  public String getCampaignID() { return null; } // an organic install has none
  public String getMediaSource() { return "source"; }
  public boolean isFirstLaunch() { return true; }
  public <T> T getData(String key, T defValue) { return defValue; }

  /** The test's side. */
  public void attribute(String newCategory, String newData) {
    category = newCategory;
    data = newData;
    for (MediationAppsflyerListener listener : listeners) {
      Phone.answer(() -> listener.onUserCategoryChanged(true));
      Phone.answer(() -> listener.onAppsflyerConversationDataChanged(true));
    }
  }
}
