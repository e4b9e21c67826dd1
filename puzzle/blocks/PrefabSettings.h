#pragma once

#include <boost/describe/class.hpp>
#include <string>

namespace tarsel {

/// "Configs/PrefabSettings": the paths of the block templates.
struct PrefabSettings {
  std::string blockPrefab;
  std::string tinyBlockPrefab;
};
BOOST_DESCRIBE_STRUCT(PrefabSettings, (), (blockPrefab, tinyBlockPrefab))

}  // namespace tarsel
