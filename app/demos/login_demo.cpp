#include "devtools/demos/RunDemo.h"

int main() { return tarsel::RunDemo("Tarsel login demo", "LoginDemoScene"); }
