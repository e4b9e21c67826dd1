/*
 * Declares the wallet's data and its three exchanges: refreshing the cards, redeeming one and
 * getting the code of a redeemed one. The replies carry the types that `PelkCardsDataCache`
 * stores, so they can be handed over without conversion. Fields that the backend may leave out are
 * nullable, while the inputs hold plain values. Each route takes the user's id when its operation
 * is constructed, and without an id it ends at the "/".
 */
#pragma once

#include "backend/request/PelkAPI.h"
#include "backend/user/PelkUser.h"
#include "backend/user/UserRoute.h"

namespace tarsel {

// `CardCurrencies` wraps this twice: the list can be missing, and so can a single entry in it.
// Check both before reading a currency.
struct PelkCardCurrencyConfig {
  NullableString currency;
  NullableString desc;
};
BOOST_DESCRIBE_STRUCT(PelkCardCurrencyConfig, (), (currency, desc))
using CardCurrencies = NullableList<std::optional<PelkCardCurrencyConfig>>;

struct PelkCardTypeConfig {
  NullableString card_type;
  NullableString desc;
};
BOOST_DESCRIBE_STRUCT(PelkCardTypeConfig, (), (card_type, desc))

/// A card on offer.
struct PelkRedeemCardItem {
  // Overwritten by the cache with the first available currency once the configuration is there.
  NullableString currency;
  NullableString worth;
  double price = 0;
  NullableString card_type;
};
BOOST_DESCRIBE_STRUCT(PelkRedeemCardItem, (), (currency, worth, price, card_type))

/// A card that the player has redeemed.
struct PelkWalletCardItem {
  NullableString currency;
  NullableString worth;
  NullableString card_type;
  // `UpdateWalletCardCode` looks a card up by this value and takes the first match, so it has to
  // be unique within a wallet.
  int card_timestamp = 0;  ///< identifies the card
  int cool_down_remain_time = 0;
  NullableString status;
  // Secret: `MaskSecrets` hides it under exactly this name.
  NullableString claim_code;
};
BOOST_DESCRIBE_STRUCT(PelkWalletCardItem, (),
                      (currency, worth, card_type, card_timestamp, cool_down_remain_time, status,
                       claim_code))

struct PelkWallet {
  // A field of its own, not computed from the list, which may be missing while this is set.
  int redeemed_card_count = 0;
  NullableList<PelkWalletCardItem> redeemed_card_list;
};
BOOST_DESCRIBE_STRUCT(PelkWallet, (), (redeemed_card_count, redeemed_card_list))

struct PelkRefreshWalletCardsOperation : PelkAPIOperation {
  PelkRefreshWalletCardsOperation()
      : PelkAPIOperation{"POST", RawUserRoute("/wallet/refresh_status/")} {}
};
using PelkRefreshWalletCardsInput = PelkAPIInput;
// Needs no `PelkAPIOutput` base, since a request only requires that the type can be read from
// JSON. The first two members suit `LoadConfig`, the last two `LoadCardsInfo`.
struct PelkRefreshWalletCardsOutput {
  CardCurrencies available_currency_list;
  NullableList<PelkCardTypeConfig> available_card_type_list;
  NullableList<PelkRedeemCardItem> card_list;
  std::optional<PelkWallet> wallet;
};
BOOST_DESCRIBE_STRUCT(PelkRefreshWalletCardsOutput, (),
                      (available_currency_list, available_card_type_list, card_list, wallet))

struct PelkRedeemCardOperation : PelkAPIOperation {
  PelkRedeemCardOperation() : PelkAPIOperation{"POST", RawUserRoute("/wallet/claim_card/")} {}
};
// The offer's matching fields are nullable and these are not, so the caller must decide what to
// send for a missing one.
struct PelkRedeemCardInput : PelkAPIInput {
  std::string currency;
  std::string worth;
  std::string card_type;
};
BOOST_DESCRIBE_STRUCT(PelkRedeemCardInput, (PelkAPIInput), (currency, worth, card_type))
struct PelkRedeemCardOutput {
  NullableList<PelkRedeemCardItem> card_list;
  std::optional<PelkWallet> wallet;
  // None when the reply has no user; `ReloadUser` and `UpdateCoinsInfo` accept that.
  std::optional<PelkUser> user;
};
BOOST_DESCRIBE_STRUCT(PelkRedeemCardOutput, (), (card_list, wallet, user))

struct PelkWalletCardCodeOperation : PelkAPIOperation {
  PelkWalletCardCodeOperation() : PelkAPIOperation{"POST", RawUserRoute("/wallet/get_code/")} {}
};
struct PelkWalletCardCodeInput : PelkAPIInput {
  // The time stamp of the wallet card whose code is wanted. The reply is a whole
  // `PelkWalletCardItem`, which can replace the card in the cache.
  int card_timestamp = 0;
};
BOOST_DESCRIBE_STRUCT(PelkWalletCardCodeInput, (PelkAPIInput), (card_timestamp))
using PelkWalletCardCodeOutput = PelkWalletCardItem;

}  // namespace tarsel
