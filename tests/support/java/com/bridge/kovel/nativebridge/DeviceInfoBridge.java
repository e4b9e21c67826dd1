package com.bridge.kovel.nativebridge;

public final class DeviceInfoBridge {
  public String CountryCode() { return "NZ"; }
  public int TimeZone() { return 12; }
  public String DeviceId() { return "phone-id"; }
  public String DeviceModel() { return "model"; }
  public String OSTypeVersion() { return "14"; }
  public String Carrier() { return "carrier"; }
  public String DeviceSavedUserName() { return "Māia"; }
  public String checkForVPNConnectivity() { return "no"; }
  public String CurrentNetworkMCCInfo() { return "53001"; }
}
