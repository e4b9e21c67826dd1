#pragma once

namespace tarsel {

/// Starts the mediation SDK with its attribution service, and the ad policy on top of it.
void StartMediation();

}  // namespace tarsel
