/*
 * Rewrites one line of text whenever DataManager raises HandleGameInfo, in a colour that tells
 * whether a block was found, and logs an error for a slow deal.
 */
#include "screens/play/DealReport.h"

#include <fmt/format.h>

#include <boost/describe/enum_to_string.hpp>
#include <functional>

#include "core/data/DataManager.h"
#include "platform/base/Log.h"
#include "platform/resources/Fields.h"
#include "platform/ui/Text.h"

namespace tarsel {
namespace {

constexpr double kSlowDealMillis = 5;

}  // namespace

TARSEL_COMPONENT(DealReport);

void DealReport::Bind(Fields& fields) {
  fields.Bind("line", line);
  fields.Bind("foundColor", foundColor);
  fields.Bind("missingColor", missingColor);
}

void DealReport::Start() {
  DataManager::Instance().HandleGameInfo.Subscribe(
      this, std::bind_front(&DealReport::HandleGameInfo, this));
}

void DealReport::HandleGameInfo(SpawnRule spawnRule, bool canFilter, BlockType blockType,
                                double costTime) {
  using boost::describe::enum_to_string;
  // The empty default replaces a value without a described name, so the formatting below never
  // receives a null pointer.
  const char* rule = enum_to_string(spawnRule, "");
  const std::string result =
      canFilter ? fmt::format("choose block:{} for rule({}).", enum_to_string(blockType, ""), rule)
                : fmt::format("no available block type for rule({}).", rule);
  line->SetText(fmt::format("{}\n costTime:{:.2f}ms", result, costTime));
  line->SetColor(canFilter ? foundColor : missingColor);
  // Tests the unrounded cost: 4.996 is displayed as 5.00ms and still logs nothing.
  if (costTime >= kSlowDealMillis) Log::Error("expensive method invocation");
}

}  // namespace tarsel
