#pragma once

#include <boost/describe/class.hpp>
#include <optional>
#include <string>

namespace tarsel {

/// The deployment's keys and endpoints. With all of them empty the game plays offline.
struct AppConfigModel {
  std::string AppsFlyer;
  std::string ClientName;
  std::string Umengid;
  std::string AppId;
  std::string FaceBookId;
  std::string DevDomain;
  std::string ProductionDomain;
};
BOOST_DESCRIBE_STRUCT(AppConfigModel, (),
                      (AppsFlyer, ClientName, Umengid, AppId, FaceBookId, DevDomain,
                       ProductionDomain))

/// "Configs/Ul_AppConfig", loaded on first use. Without it every value is empty.
class AppConfig {
 public:
  static void Init();

  static const std::string& UmengId() { return Model().Umengid; }
  static const std::string& ClientName() { return Model().ClientName; }
  static const std::string& AppsFlyer() { return Model().AppsFlyer; }
  static const std::string& AppId() { return Model().AppId; }
  static const std::string& FaceBookId() { return Model().FaceBookId; }
  static const std::string& DevDomain() { return Model().DevDomain; }
  static const std::string& ProductionDomain() { return Model().ProductionDomain; }

 private:
  static const AppConfigModel& Model();

  static inline std::optional<AppConfigModel> appConfigModel;
};

}  // namespace tarsel
