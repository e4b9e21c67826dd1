#pragma once

#include "backend/wallet/WalletRecords.h"
#include "core/Singleton.h"

namespace tarsel {

/// The last delivered card offer and wallet. Never saved.
class PelkCardsDataCache : public Singleton<PelkCardsDataCache> {
 public:
  CardCurrencies available_currency_list;
  NullableList<PelkCardTypeConfig> available_card_type_list;
  NullableList<PelkRedeemCardItem> redeemCards;
  std::optional<PelkWallet> wallet;
  int dataTimestamp = 0;  ///< when the cards were loaded, in seconds since 1970 UTC

  /// A missing list is kept as an empty one.
  void LoadConfig(const CardCurrencies& currencyConfig,
                  const NullableList<PelkCardTypeConfig>& cardTypeConfig);
  void LoadCardsInfo(const NullableList<PelkRedeemCardItem>& card_list,
                     const std::optional<PelkWallet>& walletInfo);
  /// Replaces the wallet's card that has the same time stamp, if there is one.
  void UpdateWalletCardCode(const PelkWalletCardItem& walletCard);

 private:
  void updateRedeemCardsCurrency();
};

}  // namespace tarsel
