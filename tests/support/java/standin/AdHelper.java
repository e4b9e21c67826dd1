package standin;

import android.app.Activity;
import com.zeffo.mediation.external.MediationAdListener;
import com.zeffo.mediation.external.MediationAdStatsListener;
import java.util.List;
import java.util.concurrent.CopyOnWriteArrayList;

/** One kind of ad. The test decides when it loads and how a show ends. */
public class AdHelper {
  public enum State { LOADING, READY, EXTREMEREADY, EXPIRED }

  private record Ad(String getAdUnitId, String getNetworkName, double getCpm, String getCurrency) {}

  private final String kind;
  private final List<MediationAdStatsListener> watchers = new CopyOnWriteArrayList<>();
  private final Ad ad;
  private volatile boolean ready;
  private MediationAdListener shown;

  protected AdHelper(String kind) {
    this.kind = kind;
    ad = new Ad(kind + "-unit", "admob", 12.5, "USD");
  }

  public boolean isReady(String adUnitId) {
    return ready;
  }

  public void addAdStatsChangedListener(MediationAdStatsListener listener) {
    watchers.add(listener);
  }

  public void removeAdStatsChangedListener(MediationAdStatsListener listener) {
    Phone.record(kind + ".removeAdStatsChangedListener", watchers.remove(listener));
  }

  public void show(String adUnitId, String place, Activity activity, MediationAdListener listener) {
    Phone.record(kind + ".show", adUnitId, place, activity);
    shown = listener;
    Phone.answerLater(() -> listener.onAdDisplayed(ad));
  }

  // The test's side.

  public void changeState(String name) {
    State state = State.valueOf(name);
    ready = state == State.READY || state == State.EXTREMEREADY;
    Phone.answer(() -> watchers.forEach(w -> w.onAdStatsChange(kind, state, ready ? ad : null)));
  }

  public void click() {
    Phone.answer(() -> shown.onAdClicked(ad));
  }

  public void close(boolean hasReward) {
    Phone.answer(() -> shown.onAdHidden(ad, hasReward));
  }

  public void fail(int errorCode) {
    Phone.answer(() -> shown.onAdDisplayFailed(null, errorCode));
  }
}
