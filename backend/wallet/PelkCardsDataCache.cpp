/*
 * Keeps the card offer, the wallet and the configuration from the latest replies. Configuration
 * and cards arrive through separate calls in either order, so both end by trying to set the
 * currency of the offered cards.
 */
#include "backend/wallet/PelkCardsDataCache.h"

#include <algorithm>
#include <chrono>

#include "platform/host/Host.h"

namespace tarsel {

void PelkCardsDataCache::LoadConfig(const CardCurrencies& currencyConfig,
                                    const NullableList<PelkCardTypeConfig>& cardTypeConfig) {
  available_currency_list = currencyConfig.value_or(CardCurrencies::value_type{});
  available_card_type_list = cardTypeConfig.value_or(std::vector<PelkCardTypeConfig>{});
  updateRedeemCardsCurrency();
}

// Replaces both values even when they are none, so an earlier offer or wallet does not survive.
void PelkCardsDataCache::LoadCardsInfo(const NullableList<PelkRedeemCardItem>& card_list,
                                       const std::optional<PelkWallet>& walletInfo) {
  redeemCards = card_list;
  wallet = walletInfo;
  const std::chrono::milliseconds now(Host::Current().UtcNowMillis());
  // Rounds to the nearest second, halves to even: 1500 ms and 2500 ms both give 2.
  dataTimestamp = static_cast<int>(std::chrono::round<std::chrono::seconds>(now).count());
  updateRedeemCardsCurrency();
}

// Changes nothing without a wallet or its list, or when no card matches. The wallet's card count
// is left as it is.
void PelkCardsDataCache::UpdateWalletCardCode(const PelkWalletCardItem& walletCard) {
  if (!wallet || !wallet->redeemed_card_list) return;
  auto& cards = *wallet->redeemed_card_list;
  const auto card =
      std::ranges::find(cards, walletCard.card_timestamp, &PelkWalletCardItem::card_timestamp);
  if (card != cards.end()) *card = walletCard;
}

void PelkCardsDataCache::updateRedeemCardsCurrency() {
  const auto hasEntries = [](const auto& list) { return list && !list->empty(); };
  if (!redeemCards || !hasEntries(available_card_type_list) || !hasEntries(available_currency_list))
    return;
  // Every offered card takes the currency of the first entry, whatever it was delivered with. That
  // entry may itself be null, and then the cards stay as they are.
  const auto& first = available_currency_list->front();
  if (!first) return;
  for (PelkRedeemCardItem& card : *redeemCards) card.currency = first->currency;
}

}  // namespace tarsel
