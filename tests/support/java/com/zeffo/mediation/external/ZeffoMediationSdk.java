package com.zeffo.mediation.external;

import android.app.Activity;
import com.zeffo.mediation.external.appsflyer.AppsflyerService;
import standin.Phone;

public final class ZeffoMediationSdk {
  public interface SdkInitializationListener {
    void onSdkInitialized(Configuration config);
  }

  public enum Consent { Unknown, Applies, Does_Not_Apply }

  public record Configuration(Consent getConsentDialogState) {}

  public static final class Settings {
    public void setUserId(String id) { Phone.record("setUserId", id); }
    public void setUserGroup(String group) { Phone.record("setUserGroup", group); }
    public void setTestMode(boolean on) { Phone.record("setTestMode", on); }
    public void setVerboseLogging(boolean on) { Phone.record("setVerboseLogging", on); }
  }

  public static final class EventService {
    public void trackBehaviourEvent(String name, String json) {
      Phone.record("trackBehaviourEvent", name, json);
    }

    public void flush() { Phone.record("flush"); }
  }

  public static final class FacebookService {
    public void setFacebookId(String id) { Phone.record("setFacebookId", id); }

    public void trackFBEvent(String name, double valueToSum, String json) {
      Phone.record("trackFBEvent", name, valueToSum, json);
    }
  }

  private static final ZeffoMediationSdk instance = new ZeffoMediationSdk();

  private final AppsflyerService attribution = new AppsflyerService();

  public static ZeffoMediationSdk getInstance(Activity activity) { return instance; }

  public void initializeSdk(String adUnitIds) { Phone.record("initializeSdk", adUnitIds); }

  public void initializeSdk(String adUnitIds, SdkInitializationListener listener) {
    initializeSdk(adUnitIds);
    Phone.answer(() -> listener.onSdkInitialized(new Configuration(Consent.Does_Not_Apply)));
  }

  public void showMediationDebugger() { Phone.record("showMediationDebugger"); }
  public Settings getSettings() { return new Settings(); }
  public EventService getEventService() { return new EventService(); }
  public AppsflyerService getAppsflyerService() { return attribution; }
  public FacebookService getFacebookSdkService() { return new FacebookService(); }
}
