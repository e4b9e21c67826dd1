#pragma once

namespace tarsel {

// Reports a flipped switch as used at home or during a game; the tutorial and Quest report nothing.
void ReportSwitch(const char* eventName, const char* parameter, bool isOn);

}  // namespace tarsel
