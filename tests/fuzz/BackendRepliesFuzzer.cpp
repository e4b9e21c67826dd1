// The input is the body of a reply. It is read as the answer to every operation; the backend's two
// saved texts are parts of the login's.

#include <cstdlib>

#include "backend/Client.h"
#include "backend/request/SecretMask.h"
#include "platform/json/Json.h"

namespace tarsel {
namespace {

/// A reply is refused with a JsonError, or else can be saved and read back unchanged.
template <class Reply>
void ReadAs(const std::string& body) {
  std::optional<Reply> reply;
  try {
    reply = FromJson<std::optional<Reply>>(body);
  } catch (const JsonError&) {
    return;
  }
  const std::string saved = ToJson(reply);
  if (ToJson(FromJson<std::optional<Reply>>(saved)) != saved) std::abort();
}

template <class... Reply>
void ReadAsEach(const std::string& body) {
  (ReadAs<Reply>(body), ...);
}

void Fuzz(const std::string& body) {
  MaskSecrets(body);
  ReadAsEach<LoginAPOutput, AppflyerAPOutput, UpdateCurrentUserAPIOutput,
             PureBindSnsAccountAPIOutput, BindSnsAccountAPIOutput, UnBindSnsAccountAPIOutput,
             SyncTimeAPIOutput, DeductCoinsAPIOutput, WatchVideoAPIOutput, QueryBonusFeedOutput,
             GetRewardOutput, CheckInOutput, FeedbackMessageOutput, FeedbackAllRecordOutput,
             FeedbackRefreshRecordOutput, UploadGameRecordOutput, LoadUserDataAPIOutput,
             FindHistoryGameRecordAPIOutput, EventFeedsAPIOutput, EventCurrentEventInfo,
             EventWinnerAPIOutput, EventUpdateScoreAPIOutput, RewardUpdateOutput,
             LeaderBoardAPIOutput, FacebookLeaderBoardAPIOutput, PelkRefreshWalletCardsOutput,
             PelkRedeemCardOutput, PelkWalletCardCodeOutput>(body);
}

}  // namespace
}  // namespace tarsel

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  tarsel::Fuzz(std::string(data, data + size));
  return 0;
}
