package com.zeffo.mediation.external;

public interface MediationAdStatsListener {
  void onAdStatsChange(Object adFormat, Enum<?> state, Object userValue);
}
