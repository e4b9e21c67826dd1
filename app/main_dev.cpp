#include "platform/host/Application.h"

int main() { return tarsel::RunApplication({.developmentBuild = true}); }
