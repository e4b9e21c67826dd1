#pragma once

#include <string>

namespace tarsel {

// The behaviour and Umeng events of the profile page's three tabs.
void ReportPersonalDataPage(const std::string& from);
void ReportTrophyPage();
void ReportMedalPage();

}  // namespace tarsel
