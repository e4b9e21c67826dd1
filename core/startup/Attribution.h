#pragma once

namespace tarsel {

/// Starts the mediation SDK's attribution service, and reports its changes to the backend.
void StartAttribution();

}  // namespace tarsel
