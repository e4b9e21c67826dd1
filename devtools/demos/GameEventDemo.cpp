/*
 * Lets a tester try one game event of the backend by button, with successful replies written to
 * the log as JSON. `Start` configures the backend that the button handlers then talk to, and each
 * handler reads the event id from the demo configuration when it is pressed.
 */
#include "devtools/demos/GameEventDemo.h"

#include "backend/Client.h"
#include "devtools/demos/DemoButtons.h"
#include "devtools/demos/DemoConfig.h"
#include "devtools/demos/DemoLog.h"
#include "platform/random/Random.h"
#include "platform/ui/InputField.h"

namespace tarsel {

TARSEL_COMPONENT(GameEventDemo);

void GameEventDemo::Bind(Fields& fields) {
  fields.Bind("GenerateNewUserAndReportScoreInput", GenerateNewUserAndReportScoreInput);
  BindDemoButtons(fields, this,
                  {{"btnReportScore", &GameEventDemo::GenerateNewUserAndReportScore},
                   {"btnLeaderBoard", &GameEventDemo::FetchLeaderBoard},
                   {"btnEventInfo", &GameEventDemo::FetchEventInfo}});
}

void GameEventDemo::Start() { DemoConfig::ConfigureBackend("Android_Zoravek"); }

void GameEventDemo::GenerateNewUserAndReportScore() {
  PelkUserInfoCache::Instance().DeleteUserFromDevice();
  // The score goes out from the login callback, so it is not sent before the login has answered.
  // The field is read only then, so text typed while waiting still counts, and an empty reference
  // ends the attempt.
  Client::Login("", [input = GenerateNewUserAndReportScoreInput](const auto&) {
    if (!input) return;
    Client::UpdateUserScoreInGameEvent(DemoConfig::Current().GameEventId, input->Content(), "0",
                                       LogReply("[ClientDemo] : UpdateUserScoreInGameEvent -> "));
  });
}

void GameEventDemo::FetchLeaderBoard() {
  Client::FetchLeaderBoardInfo(DemoConfig::Current().GameEventId,
                               LogReply("[ClientDemo] : FetchLeaderBoardInfo -> "), LogFailure);
}

void GameEventDemo::FetchEventInfo() {
  Client::FetchSpecificEventInfo(DemoConfig::Current().GameEventId,
                                 LogReply("[ClientDemo] : FetchEventInfo -> "), LogFailure);
}

std::string GameEventDemo::GenerateRandomString(int length) {
  RandomGenerator random;
  std::string text;
  // Draws from the 36 characters of `constant`; a length of 0 or less gives an empty string.
  for (int i = 0; i < length; ++i) text += constant[random.Next(static_cast<int>(constant.size()))];
  return text;
}

}  // namespace tarsel
